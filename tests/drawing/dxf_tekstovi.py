"""Reads a DXF with ezdxf and prints its limits and extents and every TEXT entity of one layer.

Usage: dxf_tekstovi.py FILE.dxf LAYER
Lines: LIMMIN x y, LIMMAX x y, EXTMIN x y, EXTMAX x y, then TEXT text (tab-separated).
Exit code 3 when ezdxf cannot be imported, so that the caller can skip.
"""
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(3)


def main(put, sloj):
    doc = ezdxf.readfile(put)
    redovi = []
    for var in ("$LIMMIN", "$LIMMAX", "$EXTMIN", "$EXTMAX"):
        x, y = doc.header[var][:2]
        redovi.append((var[1:], f"{x:.4f}", f"{y:.4f}"))
    for e in doc.modelspace().query("TEXT"):
        if e.dxf.layer == sloj:
            redovi.append(("TEXT", e.dxf.text))
    sys.stdout.buffer.write("".join("\t".join(r) + "\n" for r in redovi).encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
