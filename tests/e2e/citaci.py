"""Programs we did not write, reading what zopra-cli writes: ezdxf (DXF), web-ifc (IFC), emf2svg
(EMF) and LibreOffice (RTF to DOCX). Each reader returns what the suite compares, or None with
the reason on stderr when the program is not installed."""
import os
import re
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zipfile

IZVOR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CITAC_IFC = os.path.join(IZVOR, "tests", "ifc", "citac")


def nedostaje(razlog):
    sys.stderr.write(f"preskačem: {razlog}\n")
    return None


# ---- DXF: ezdxf ----

def dxf_revizija(put):
    """(errors, fixes, entities in model space) of ezdxf's audit, or None without ezdxf."""
    try:
        import ezdxf
    except ImportError:
        return nedostaje("ezdxf nije instaliran (apt-get install python3-ezdxf)")
    doc = ezdxf.readfile(put)
    revizija = doc.audit()
    greske = [f"{e.code}: {e.message}" for e in revizija.errors]
    popravci = [f"{e.code}: {e.message}" for e in revizija.fixes]
    return greske, popravci, len(doc.modelspace())


# ---- IFC: web-ifc (tests/ifc/citac, pinned by its lock file) ----

def web_ifc_spreman():
    return shutil.which("node") and os.path.isdir(os.path.join(CITAC_IFC, "node_modules", "web-ifc"))


def ifc_web_ifc(datoteke):
    """{file: facts} of citaj.js for all files with one start of web-ifc (its start costs more
    than reading a small model); facts: {"Shema": s, "Broj": {type: n}, "Sipka": [tags],
    "Mreza": n, "ProizvodaSGeometrijom": n}. None without node and web-ifc."""
    if not web_ifc_spreman():
        return nedostaje("web-ifc nije instaliran (npm ci u tests/ifc/citac)")
    if not datoteke:
        return {}
    r = subprocess.run(["node", os.path.join(CITAC_IFC, "citaj.js"), *datoteke],
                       capture_output=True, timeout=900)
    if r.returncode != 0:
        raise RuntimeError(f"web-ifc ne čita {datoteke}: {r.stderr.decode('utf-8', 'replace')}")
    sve, c = {}, None

    def nova(put):
        sve[put] = {"Broj": {}, "Sipka": [], "Mreza": 0, "ProizvodaSGeometrijom": None}
        return sve[put]

    if len(datoteke) == 1:
        c = nova(datoteke[0])
    for red in r.stdout.decode("utf-8").splitlines():
        polja = red.split(" ")
        if polja[0] == "Datoteka":
            c = nova(red[len("Datoteka "):])
        elif polja[0] == "Broj":
            c["Broj"][polja[1]] = int(polja[2])
        elif polja[0] == "Sipka":
            # The tag ("POZ 101-3", blanks and all) before diameter, length and role.
            c["Sipka"].append(" ".join(polja[1:-3]))
        elif polja[0] == "Mreza":
            c["Mreza"] += 1
        elif polja[0] == "ProizvodaSGeometrijom":
            c["ProizvodaSGeometrijom"] = int(polja[1])
        elif polja[0] == "Shema":
            c["Shema"] = polja[1]
    return sve


# ---- EMF: our record walk, and emf2svg drawing the same shapes ----

EMR_HEADER, EMR_EOF, EMR_POLYGON, EMR_POLYLINE = 1, 14, 3, 4
EMR_ELLIPSE, EMR_LINETO, EMR_EXTTEXTOUTW = 42, 54, 84


def emf_zapisi(bajtovi):
    """Record types in file order; raises ValueError where the record frame is broken."""
    tipovi, i = [], 0
    while i < len(bajtovi):
        if i + 8 > len(bajtovi):
            raise ValueError(f"zapis na {i} je krnji")
        tip, velicina = struct.unpack_from("<II", bajtovi, i)
        if velicina < 8 or velicina % 4 or i + velicina > len(bajtovi):
            raise ValueError(f"zapis {tip} na {i} ima neispravnu veličinu {velicina}")
        tipovi.append(tip)
        i += velicina
    if not tipovi or tipovi[0] != EMR_HEADER or tipovi[-1] != EMR_EOF:
        raise ValueError("slika ne počinje zaglavljem ili ne završava zapisom EOF")
    n_bajtova, n_zapisa = struct.unpack_from("<II", bajtovi, 48)
    if n_bajtova != len(bajtovi) or n_zapisa != len(tipovi):
        raise ValueError(f"zaglavlje kaže {n_bajtova} B / {n_zapisa} zapisa, "
                         f"datoteka ima {len(bajtovi)} B / {len(tipovi)}")
    return tipovi


def emf_u_svg(put, svg):
    """Counts of <path>, <text> and <ellipse> in emf2svg's drawing, or None without emf2svg."""
    if not shutil.which("emf2svg-conv"):
        return nedostaje("emf2svg-conv nije instaliran (apt-get install emf2svg)")
    r = subprocess.run(["emf2svg-conv", "-i", put, "-o", svg], capture_output=True, timeout=300)
    if r.returncode != 0:
        raise RuntimeError(f"emf2svg ne čita {put}: {r.stderr.decode('utf-8', 'replace')}")
    korijen = ET.parse(svg).getroot()  # well-formed XML, or ParseError
    brojevi = {"path": 0, "text": 0, "ellipse": 0}
    for e in korijen.iter():
        ime = e.tag.rsplit("}", 1)[-1]
        if ime in brojevi:
            brojevi[ime] += 1
    return brojevi


# ---- RTF: LibreOffice reads it and writes DOCX ----

def rtf_u_docx(rtf, mapa):
    """Converts all RTF files in ONE LibreOffice run (its start costs most of the time) into
    mapa; returns {rtf: docx path or None}, or None without LibreOffice."""
    if not shutil.which("soffice"):
        return nedostaje("LibreOffice nije instaliran (apt-get install libreoffice-writer-nogui)")
    os.makedirs(mapa, exist_ok=True)
    # Each RTF gets a name of its own: they are all called izvjestaj.rtf in their folders.
    kopije = []
    for i, put in enumerate(rtf):
        kopija = os.path.join(mapa, f"r{i:02d}.rtf")
        shutil.copyfile(put, kopija)
        kopije.append(kopija)
    profil = "file://" + os.path.join(mapa, "profil")
    subprocess.run(["soffice", f"-env:UserInstallation={profil}", "--headless", "--convert-to",
                    "docx:MS Word 2007 XML", "--outdir", mapa, *kopije], capture_output=True,
                   timeout=900)
    rezultat = {}
    for put, kopija in zip(rtf, kopije):
        docx = kopija[:-4] + ".docx"
        rezultat[put] = docx if os.path.exists(docx) else None
    return rezultat


W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"


def docx_sadrzaj(docx):
    """(text of the body's paragraphs, one per line; number of embedded pictures)."""
    with zipfile.ZipFile(docx) as z:
        if z.testzip() is not None:
            raise ValueError(f"{docx}: oštećen zapis u arhivi")
        dokument = ET.fromstring(z.read("word/document.xml"))
        slike = [n for n in z.namelist() if n.startswith("word/media/")]
    odlomci = []
    for p in dokument.iter(W + "p"):
        odlomci.append("".join(t.text or "" for t in p.iter(W + "t")))
    return "\n".join(odlomci), len(slike)


def rtf_slika(rtf_bajtovi):
    """Number of picture groups in an RTF file."""
    return len(re.findall(rb"\{\\pict\\emfblip", rtf_bajtovi))
