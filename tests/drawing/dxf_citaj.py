"""Reads a DXF with ezdxf and prints what the tests check, one tab-separated fact per line.

Usage: dxf_citaj.py FILE.dxf
Exit code 3 when ezdxf cannot be imported, so that the caller can skip.
"""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(3)


def broj(x):
    return f"{x:.4f}"


def main(put):
    doc = ezdxf.readfile(put)
    izlaz = []
    izlaz.append(("VERZIJA", doc.dxfversion))
    izlaz.append(("KODIRANJE", doc.encoding))
    izlaz.append(("LTSCALE", broj(doc.header.get("$LTSCALE", 0))))
    izlaz.append(("EXTMIN", *map(broj, doc.header["$EXTMIN"][:2])))
    izlaz.append(("EXTMAX", *map(broj, doc.header["$EXTMAX"][:2])))
    revizija = doc.audit()
    izlaz.append(("AUDIT", str(len(revizija.errors)), str(len(revizija.fixes))))
    for sloj in doc.layers:
        izlaz.append(("SLOJ", sloj.dxf.name, str(sloj.dxf.color), sloj.dxf.linetype))
    for vrsta in doc.linetypes:
        izlaz.append(("VRSTA_LINIJE", vrsta.dxf.name))
    brojevi = {}
    for blok in doc.blocks:
        if blok.name.startswith("*") or blok.name.startswith("$"):
            continue
        # Width and height the horizontal lines of each layer of the block span, in the block's
        # units: for the slab's layer its faces (break lines reach past them).
        okviri = {}
        for e in blok:
            if e.dxftype() == "LINE" and abs(e.dxf.start.y - e.dxf.end.y) < 1e-9:
                o = okviri.setdefault(e.dxf.layer, [float("inf"), float("inf"),
                                                    -float("inf"), -float("inf")])
                for t in (e.dxf.start, e.dxf.end):
                    o[0], o[1] = min(o[0], t.x), min(o[1], t.y)
                    o[2], o[3] = max(o[2], t.x), max(o[3], t.y)
        for sloj, o in sorted(okviri.items()):
            izlaz.append(("BLOK_OKVIR", blok.name, sloj, broj(o[2] - o[0]), broj(o[3] - o[1])))
    # An INSERT counts as the entities of its block, placed and scaled as it inserts them; the
    # texts a block adds for the CAD user (its note) are reported apart.
    entiteti = []
    for e in doc.modelspace():
        if e.dxftype() == "INSERT":
            izlaz.append(("INSERT", e.dxf.name, e.dxf.layer,
                          *map(broj, (e.dxf.insert.x, e.dxf.insert.y, e.dxf.xscale,
                                      e.dxf.yscale))))
            for v in e.virtual_entities():
                if v.dxftype() == "TEXT" and v.dxf.text.startswith("Blok "):
                    izlaz.append(("NAPOMENA_BLOKA", v.dxf.text))
                else:
                    entiteti.append(v)
        elif e.dxftype() == "DIMENSION":
            # A dimension counts as the lines and text of its picture; what it measures is
            # reported beside its text.
            izlaz.append(("DIMENSION", e.dxf.layer, e.dxf.text, broj(e.get_measurement())))
            entiteti.extend(e.virtual_entities())
        else:
            entiteti.append(e)
    for e in entiteti:
        kljuc = (e.dxftype(), e.dxf.layer)
        brojevi[kljuc] = brojevi.get(kljuc, 0) + 1
        tip = e.dxf.get("linetype", "BYLAYER")
        if e.dxftype() == "LINE":
            izlaz.append(("LINE", e.dxf.layer, str(e.dxf.color), tip,
                          *map(broj, (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y))))
        elif e.dxftype() == "TEXT":
            izlaz.append(("TEXT", e.dxf.layer, str(e.dxf.color),
                          *map(broj, (e.dxf.insert.x, e.dxf.insert.y, e.dxf.height,
                                      e.dxf.rotation)),
                          str(e.dxf.halign), e.dxf.text))
        elif e.dxftype() == "SOLID":
            izlaz.append(("SOLID", e.dxf.layer, str(e.dxf.color),
                          *(broj(v[i]) for v in e.vertices() for i in (0, 1))))
        elif e.dxftype() == "POLYLINE":
            izlaz.append(("POLYLINE", e.dxf.layer, str(e.dxf.color), tip,
                          str(len(e.vertices)), str(int(e.is_closed)),
                          broj(e.dxf.get("default_start_width", 0)),
                          *(broj(v.dxf.bulge) for v in e.vertices)))
        elif e.dxftype() == "CIRCLE":
            izlaz.append(("CIRCLE", e.dxf.layer, str(e.dxf.color),
                          *map(broj, (e.dxf.center.x, e.dxf.center.y, e.dxf.radius))))
    for (vrsta, sloj), n in sorted(brojevi.items()):
        izlaz.append(("BROJ", vrsta, sloj, str(n)))
    sys.stdout.buffer.write("".join("\t".join(r) + "\n" for r in izlaz).encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv[1])
