"""zopra-cli --pdf: the issued sheet as a PDF page of its format at its scale, read by poppler's tools
(pdfinfo, pdffonts, pdftotext, pdftoppm), which we did not write."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

CLI = sys.argv.pop(1) if len(sys.argv) > 1 else "zopra-cli"
POPPLER = all(shutil.which(p) for p in ("pdfinfo", "pdffonts", "pdftotext", "pdftoppm"))
MM_PO_PT = 25.4 / 72

PODACI = {
    "Investitor": "Grad Šibenik",
    "Gradjevina": "Dječji vrtić Sunce",
    "Lokacija": "Šibenik, k.č. 1234/5",
    "Projektant": "Ivana Đurić, dipl. ing. građ.",
    "Kontrolirao": "Marko Čačić, dipl. ing. građ.",
    "BrojProjekta": "TD 17/26",
    "BrojNacrta": "K-101",
    "Revizija": "B",
    "Datum": "16. 12. 2026.",
    "Tvrtka": "Statika Žužić d.o.o.",
    "AdresaTvrtke": "Ulica Ivana Gundulića 7, 22000 Šibenik",
    "BrojZOP": "ZOP 44-26",
    "Faza": "izvedbeni projekt",
    "Ovlastenje": "G 4321",
    "Odobrio": "Petra Šoić, dipl. ing. građ.",
    "List": "3",
    "Listova": "12",
    "Izmjena1": "A; 01. 12. 2026.; prvo izdanje",
    "Izmjena2": "B; 16. 12. 2026.; armatura ruba 2",
}
# How the title block prints the fields that it does not print as typed.
ISPISANO = {"List": "3 / 12", "Listova": "3 / 12", "Ovlastenje": "ovlaštenje br. G 4321",
            "Izmjena1": "prvo izdanje", "Izmjena2": "armatura ruba 2"}


def pokreni(*argumenti, cli=None):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    return subprocess.run([cli or CLI, *argumenti], capture_output=True, timeout=300, env=env)


def granice_lista(dxf):
    """$LIMMIN and $LIMMAX of the DXF (model mm): the sheet."""
    with open(dxf, "rb") as f:
        redovi = f.read().decode("cp1250").split("\r\n")
    g = {}
    for i, r in enumerate(redovi):
        if r in ("$LIMMIN", "$LIMMAX"):
            g[r] = (float(redovi[i + 2]), float(redovi[i + 4]))
    return g["$LIMMIN"], g["$LIMMAX"]


def tekstovi_dxfa(dxf):
    """(layer, text) of the DXF's TEXT entities that state the document status."""
    with open(dxf, "rb") as f:
        redovi = f.read().decode("cp1250").split("\r\n")
    parovi = list(zip(redovi[0::2], redovi[1::2]))
    nadjeni, entitet = set(), None
    for kod, vrijednost in parovi + [("0", "EOF")]:
        kod = kod.strip()
        if kod == "0":
            if entitet and entitet.get("1", "").lower().endswith("izvedbu"):
                nadjeni.add((entitet.get("8"), entitet["1"]))
            entitet = {} if vrijednost == "TEXT" else None
        elif entitet is not None:
            entitet[kod] = vrijednost
    return nadjeni


def tamni_stupci(pgm, redak):
    """Columns of dark pixels (< 128) on one row of a binary PGM, as runs (first, last)."""
    with open(pgm, "rb") as f:
        podaci = f.read()
    dijelovi = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", podaci)
    w, h = int(dijelovi.group(1)), int(dijelovi.group(2))
    pocetak = dijelovi.end() + redak * w
    red = podaci[pocetak:pocetak + w]
    nizovi, prvi = [], None
    for x, v in enumerate(red):
        if v < 128 and prvi is None:
            prvi = x
        if v >= 128 and prvi is not None:
            nizovi.append((prvi, x - 1))
            prvi = None
    return w, h, nizovi


@unittest.skipUnless(POPPLER, "poppler-utils nije instaliran")
class NacrtPdf(unittest.TestCase):
    def setUp(self):
        self._mapa = tempfile.TemporaryDirectory()
        self.mapa = self._mapa.name
        if not os.path.exists(os.path.join(os.path.dirname(os.path.abspath(CLI)), "zopra-png")):
            self.fail("zopra-png nije izgrađen uz zopra-cli")

    def tearDown(self):
        self._mapa.cleanup()

    def projekt(self, dodatak):
        put = os.path.join(self.mapa, "p.zpr")
        tekst = "[Opce]\r\nNaziv=POZ 201 - Ploča\r\n" + dodatak + "[Projekt]\r\n" + "".join(
            f"{k}={v}\r\n" for k, v in PODACI.items())
        with open(put, "wb") as f:
            f.write(tekst.encode("cp1250"))
        return put

    def provjeri(self, projekt, sirina, visina, m=50, mjerila="1:50, 1:20"):
        izlaz = os.path.join(self.mapa, "izlaz")
        r = pokreni(projekt, "--izlaz", izlaz, "--pdf")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        self.assertIn(f"(mjerilo 1:{m} na listu {sirina} x {visina} mm)", r.stdout.decode())
        pdf = os.path.join(izlaz, "nacrt_armature.pdf")
        (x0, y0), (x1, y1) = granice_lista(os.path.join(izlaz, "nacrt_armature.dxf"))
        # The DXF's sheet is the format at the sheet's scale.
        self.assertAlmostEqual((x1 - x0) / m, sirina, delta=0.01)
        self.assertAlmostEqual((y1 - y0) / m, visina, delta=0.01)

        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
        self.assertRegex(info, r"Pages:\s+1\n")
        w, h = map(float, re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info).groups())
        self.assertAlmostEqual(w * MM_PO_PT, sirina, delta=1)
        self.assertAlmostEqual(h * MM_PO_PT, visina, delta=1)

        fontovi = subprocess.run(["pdffonts", pdf], capture_output=True, text=True).stdout
        redovi = fontovi.splitlines()[2:]
        self.assertTrue(redovi, fontovi)
        for red in redovi:
            self.assertEqual(red.split()[-5], "yes", red)  # the "emb" column

        tekst = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True).stdout
        tekst = tekst.decode("utf-8")
        for v in [*(ISPISANO.get(k, v) for k, v in PODACI.items()),
                  "Nacrt armature – POZ 201 - Ploča", mjerila, "Investitor", "Kontrolirao",
                  "Odobrio", "Potpis", "Pečat", "Status", "Opis izmjene"]:
            self.assertIn(v, tekst)
        rijeci = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True).stdout
        rijeci = set(re.findall(r">([^<]*)</word>", rijeci.decode("utf-8")))
        with open(os.path.join(izlaz, "rezultat.json"), encoding="utf-8") as f:
            pozicije = json.load(f)["Rezultat"]["Pozicije"]
        self.assertTrue(pozicije)
        for p in pozicije:
            self.assertIn(str(p["Broj"]), rijeci)

        # The frame measured on the page: its top edge, (W - 30) * m model mm long in the DXF,
        # lies 20 mm from the left edge of the page and 10 mm from the right (5 pixels per mm).
        ppm = os.path.join(self.mapa, "stranica")
        subprocess.run(["pdftoppm", "-r", "127", "-gray", pdf, ppm], check=True)
        pgm = [os.path.join(self.mapa, i) for i in os.listdir(self.mapa) if i.endswith(".pgm")][0]
        pw, ph, nizovi = tamni_stupci(pgm, 0)
        self.assertAlmostEqual(pw / 5, sirina, delta=1)
        _, _, nizovi = tamni_stupci(pgm, ph // 2)
        centri = [(a + b) / 2 / 5 for a, b in nizovi]
        lijevo = min(centri, key=lambda c: abs(c - 20))
        desno = min(centri, key=lambda c: abs(c - (sirina - 10)))
        self.assertAlmostEqual(lijevo, 20, delta=0.5)
        self.assertAlmostEqual(desno - lijevo, (x1 - x0 - 30 * m) / m, delta=0.5)
        os.remove(pgm)
        return pdf

    def test_zadana_ploca(self):
        self.provjeri(self.projekt(""), 420, 594)

    def test_mreze_i_sipke_s_kontinuiranim_rubovima(self):
        self.provjeri(self.projekt("[Rub1]\r\nTip=1\r\nLSusjed=4.5\r\n[Rub4]\r\nTip=1\r\n"
                                   "LSusjed=6\r\n[Armatura]\r\nTip=2\r\n"), 594, 841)

    def test_najmanja_ploca_u_mjerilu_1_10(self):
        self.provjeri(self.projekt("[Geometrija]\r\nLx=0.5\r\nLy=0.5\r\nt=0.1\r\n"), 297, 630,
                      10, "1:10, 1:5")

    def test_status_lista_slijedi_presudu_cijelog_projekta(self):
        """A design failing any check (serviceability or detailing with the ultimate limit state
        passing, or that state itself) says so in the title block's status field and across its
        plans, in the PDF and in the DXF; a passing one says "za izvedbu" and carries no mark."""
        zig, za_izvedbu = "NE ZADOVOLJAVA – NIJE ZA IZVEDBU", "za izvedbu"
        slucajevi = [
            ("zadana", "", True),
            ("progib iznad granice", "[Geometrija]\r\nLx=6\r\nLy=7.5\r\nh=0.16\r\n", False),
            ("nema mjesta za jahače", "[Geometrija]\r\nLx=4\r\nLy=4\r\nh=0.14\r\n[Armatura]\r\n"
             "FiMin=16\r\nFiMax=25\r\nJahaci=4\r\nFiJahaca=14\r\n", False),
            ("savijanje u GSN", "[Geometrija]\r\nh=0.1\r\n[Opterecenje]\r\nq=40\r\n", False),
        ]
        for i, (opis, dodatak, prolazi) in enumerate(slucajevi):
            with self.subTest(opis):
                izlaz = os.path.join(self.mapa, f"izlaz{i}")
                r = pokreni(self.projekt(dodatak), "--izlaz", izlaz, "--pdf")
                self.assertEqual(r.returncode, 0, r.stderr.decode())
                with open(os.path.join(izlaz, "rezultat.json"), encoding="utf-8") as f:
                    self.assertEqual(json.load(f)["Rezultat"]["ProjektOK"], prolazi)
                # -raw keeps the turned mark's words together, in painting order: the mark first.
                tekst = subprocess.run(["pdftotext", "-raw", os.path.join(izlaz, "nacrt_armature.pdf"),
                                        "-"], capture_output=True).stdout.decode("utf-8")
                self.assertEqual(tekst.count(zig), 0 if prolazi else 2)
                self.assertEqual(za_izvedbu in tekst, prolazi)
                if not prolazi:
                    self.assertTrue(tekst.startswith(zig), tekst[:80])
                self.assertEqual(tekstovi_dxfa(os.path.join(izlaz, "nacrt_armature.dxf")),
                                 {("ZAGLAVLJE", za_izvedbu if prolazi else zig)} |
                                 (set() if prolazi else {("STATUS", zig)}))

    def test_bez_programa_za_slike(self):
        """Without the renderer --pdf fails with a message and writes nothing."""
        mapa = os.path.join(self.mapa, "program")
        os.makedirs(mapa)
        cli = os.path.join(mapa, "zopra-cli")
        shutil.copy(CLI, cli)
        izlaz = os.path.join(self.mapa, "izlaz")
        r = pokreni("--izlaz", izlaz, "--pdf", cli=cli)
        self.assertEqual(r.returncode, 1)
        self.assertIn("Opcija --pdf traži program za slike zopra-png", r.stderr.decode())
        self.assertFalse(os.path.exists(izlaz))


if __name__ == "__main__":
    unittest.main()
