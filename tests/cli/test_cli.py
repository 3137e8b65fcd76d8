"""zopra-cli as a user runs it: JSON of the default slab, validation messages, catalogue, outputs."""
import fcntl
import json
import math
import os
import random
import re
import resource
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

CLI = sys.argv.pop(1) if len(sys.argv) > 1 else "zopra-cli"
CLI = os.path.abspath(CLI) if os.sep in CLI else CLI


def pokreni(*argumenti, mapa=None, preexec_fn=None, okolina=None, cli=None, stdout=None):
    env = dict(os.environ, **(okolina or {}))
    if stdout is None:
        return subprocess.run([cli or CLI, *argumenti], capture_output=True, cwd=mapa, timeout=120,
                              preexec_fn=preexec_fn, env=env)
    return subprocess.run([cli or CLI, *argumenti], stdout=stdout, stderr=subprocess.PIPE, cwd=mapa,
                          timeout=120, preexec_fn=preexec_fn, env=env)


NIJE_PROJEKT = "Datoteka \"{}\" nije projekt zopre: u njoj nema nijednog odjeljka s ključem projekta.\n"
NIJE_OBICNA = "Datoteka \"{}\" nije obična datoteka (cijev, uređaj ili utičnica) i nije učitana.\n"


def vidljivo(mapa):
    """The folder's files as a reader sees them: hidden names (the program's own) left out."""
    return {ime: b for ime, b in sadrzaj_mape(mapa).items() if not ime.startswith(".")}


def sadrzaj_mape(mapa):
    """Every file of a folder with its bytes."""
    d = {}
    for ime in sorted(os.listdir(mapa)):
        put = os.path.join(mapa, ime)
        if os.path.isfile(put):
            with open(put, "rb") as f:
                d[ime] = f.read()
        else:
            d[ime] = None
    return d


def konacni(vrijednost):
    """Every number of a JSON value is finite."""
    if isinstance(vrijednost, float):
        return math.isfinite(vrijednost)
    if isinstance(vrijednost, dict):
        return all(konacni(v) for v in vrijednost.values())
    if isinstance(vrijednost, list):
        return all(konacni(v) for v in vrijednost)
    return vrijednost is not None


class ZopraCli(unittest.TestCase):
    def setUp(self):
        self._mapa = tempfile.TemporaryDirectory()
        self.mapa = self._mapa.name

    def tearDown(self):
        self._mapa.cleanup()

    def projekt(self, tekst, ime="p.zpr"):
        put = os.path.join(self.mapa, ime)
        with open(put, "wb") as f:
            f.write(tekst.encode("cp1250"))
        return put

    def test_json_zadane_zopre(self):
        r = pokreni("--json")
        self.assertEqual(r.returncode, 0, r.stderr)
        d = json.loads(r.stdout)
        self.assertEqual(list(d), ["Ulaz", "Rezultat"])
        u, rez = d["Ulaz"], d["Rezultat"]
        self.assertEqual(u["Naziv"], "POZ 101 - Zopra")
        self.assertEqual((u["Lx"], u["Ly"], u["h"], u["Beton"], u["Konstruktivna"]),
                         (4.5, 6.0, 0.18, "C25/30", True))
        self.assertEqual(u["Rub"], [{"TipRuba": 0, "LSusjed": 0.0, "DaljnjiRubUpet": False}] * 4)
        self.assertEqual(len(rez["Lok"]), 6)
        self.assertEqual(len(rez["VEd"]), 4)
        self.assertAlmostEqual(rez["pEd"], 13.275)
        self.assertAlmostEqual(rez["fcd"], 25 / 1.5, places=12)
        self.assertNotIn("W", rez["FD"])
        self.assertEqual(rez["FD"]["Nx"], 30)
        self.assertTrue(konacni(d))
        # the defaults of the exposure class (XC1) and the partitions (present)
        self.assertEqual((u["RazredIzlozenosti"], u["PregradniZidovi"]), (1, True))
        self.assertEqual((rez["wMax"], rez["wkUGraniciRazreda"], rez["FaktorRaspona"]),
                         (0.4, True, 1.0))
        # the verdicts: the whole design and each family, the partitions' share included
        self.assertTrue(rez["ProjektOK"])
        self.assertTrue(all(rez["Ocjene"].values()))
        self.assertIn("PregradeOK", rez["Ocjene"])
        self.assertEqual((u["VlaznostRH"], u["PuzanjeUpisano"]), (50.0, False))
        self.assertGreater(rez["wCs"], 0)

    def test_json_razred_izlozenosti_i_pregradni_zidovi(self):
        put = self.projekt("[Geometrija]\r\nLx=8\r\nLy=9\r\nh=0.3\r\n"
                           "[Materijal]\r\nwk=0.4\r\nIzlozenost=XD3\r\nPregradniZidovi=0\r\n")
        bez = json.loads(pokreni(put, "--json").stdout)
        self.assertEqual((bez["Ulaz"]["RazredIzlozenosti"], bez["Ulaz"]["PregradniZidovi"]),
                         (7, False))
        rez = bez["Rezultat"]
        self.assertEqual((rez["wMax"], rez["wkUGraniciRazreda"], rez["FaktorRaspona"]),
                         (0.3, False, 1.0))
        polje = rez["Lok"][0]
        self.assertGreater(polje["AsMinPuk"], 0)
        self.assertGreater(polje["SigmaCk"], 0)
        self.assertIn("SigmaCkOK", polje)
        self.assertIn("RaspucanoOdMk", polje)
        put = self.projekt("[Geometrija]\r\nLx=8\r\nLy=9\r\nh=0.3\r\n", "sa.zpr")
        sa = json.loads(pokreni(put, "--json").stdout)["Rezultat"]
        self.assertAlmostEqual(sa["FaktorRaspona"], 7 / 8)

    def test_json_sahovskog_rasporeda(self):
        zadana = json.loads(pokreni("--json").stdout)["Rezultat"]
        self.assertFalse(zadana["SahovskiRaspored"])
        for ime in ("kMxOslobodjeno", "kMyOslobodjeno", "kWOslobodjeno", "qEdPola"):
            self.assertEqual(zadana[ime], 0.0)
        put = self.projekt("[Rub2]\r\nTip=1\r\nLSusjed=5\r\n")
        rez = json.loads(pokreni(put, "--json").stdout)["Rezultat"]
        self.assertTrue(rez["SahovskiRaspored"])
        self.assertEqual((rez["qEdPola"], rez["qkPola"]), (2.25, 1.5))
        self.assertAlmostEqual(rez["qqpPola"], 0.45)
        self.assertGreater(rez["kMxOslobodjeno"], rez["kMxWA"])
        self.assertGreater(rez["kWOslobodjeno"], rez["kW"])
        # The field steel takes the twisting moments: Wood-Armer coefficients of both parts.
        polje = rez["Lok"][0]
        self.assertAlmostEqual(polje["MEd"], rez["kMxWA"] * (rez["pEd"] - 2.25)
                               + rez["kMxOslobodjeno"] * 2.25, places=12)

    def test_matrice_samo_na_zahtjev(self):
        d = json.loads(pokreni("--json", "--matrices").stdout)
        fd = d["Rezultat"]["FD"]
        self.assertEqual(len(fd["W"]), fd["Nx"] + 1)
        self.assertEqual(len(fd["Mx"][0]), fd["Ny"] + 1)

    def test_neispravan_projekt_daje_poruku_i_kod_2(self):
        slucajevi = [
            ("[Geometrija]\r\nLx=30\r\nh=2\r\n", "Raspon Lx mora biti između 0,5 i 20 m."),
            ("[Armatura]\r\nRazmakU=45\r\n", "Razmak U-šipki mora biti između 5 i 40 cm."),
        ]
        for tekst, poruka in slucajevi:
            with self.subTest(poruka=poruka):
                r = pokreni(self.projekt(tekst), "--json")
                self.assertEqual(r.returncode, 2)
                self.assertEqual(r.stderr.decode("utf-8"), poruka + "\n")
                self.assertEqual(r.stdout, b"")

    def test_projekt_u_kodnoj_stranici(self):
        put = self.projekt("[Opce]\r\nNaziv=Ploča čćđšž\r\n[Geometrija]\r\nLx=5,25\r\n")
        u = json.loads(pokreni(put, "--json").stdout)["Ulaz"]
        self.assertEqual((u["Naziv"], u["Lx"]), ("Ploča čćđšž", 5.25))

    def test_katalog_mreza(self):
        katalog = os.path.join(self.mapa, "k.txt")
        with open(katalog, "wb") as f:
            f.write(b"# samo jedna\r\nQ-999;10;100;10;100\r\nX;8;1e-320;8;150\r\n")
        put = self.projekt("[Armatura]\r\nTip=1\r\n")
        r = pokreni(put, "--json", "--mreze", katalog)
        self.assertEqual(r.stderr.decode("utf-8"),
                         "Katalog mreža, redak 3 (X): razmak uzdužnih žica mora biti između 50 i "
                         "500 mm - redak je preskočen.\n")
        d = json.loads(r.stdout)
        self.assertTrue(konacni(d))
        mreze = {l["Mreza"] for l in d["Rezultat"]["Lok"] if l["Aktivna"]}
        self.assertEqual(mreze, {0})
        r = pokreni("--json", "--mreze", os.path.join(self.mapa, "nema.txt"))
        self.assertEqual(r.returncode, 1)
        self.assertIn("nema.txt", r.stderr.decode("utf-8"))

    def test_nepoznata_opcija_i_nepostojeci_projekt(self):
        self.assertEqual(pokreni("--nepoznato").returncode, 1)
        r = pokreni(os.path.join(self.mapa, "nema.zpr"))
        self.assertEqual(r.returncode, 1)
        self.assertIn("nema.zpr", r.stderr.decode("utf-8"))

    def test_izlazi_u_mapi(self):
        izlaz = os.path.join(self.mapa, "izlaz")
        r = pokreni("--izlaz", izlaz)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("zopra zadovoljava", r.stdout.decode("utf-8"))
        for ime in ("rezultat.json", "izvjestaj.txt", "staticki_sustav.emf", "momenti.emf",
                    "nacrt_armature.emf", "nacrt_armature.dxf", "izvjestaj.rtf", "zopra.ifc"):
            self.assertTrue(os.path.getsize(os.path.join(izlaz, ime)) > 0, ime)
        with open(os.path.join(izlaz, "izvjestaj.txt"), "rb") as f:
            tekst = f.read().decode("utf-8")
        self.assertIn("8. ZAKLJUČAK", tekst)
        self.assertNotIn("nan", tekst)

    def test_docx_kroz_libreoffice_ili_poruka(self):
        """--docx: the report as a Word document made by LibreOffice, committed with the other
        outputs; a later run without it takes the old document away. Without LibreOffice on PATH
        the run fails with a message before anything is written."""
        import zipfile
        izlaz = os.path.join(self.mapa, "izlaz")
        prazan = os.path.join(self.mapa, "bez")
        os.makedirs(prazan)
        r = pokreni("--izlaz", izlaz, "--docx", okolina={"PATH": prazan})
        self.assertEqual(r.returncode, 1)
        self.assertIn("Opcija --docx traži LibreOffice", r.stderr.decode("utf-8"))
        self.assertFalse(os.path.exists(izlaz))
        if not (shutil.which("soffice") or shutil.which("libreoffice")):
            self.skipTest("LibreOffice nije instaliran")
        r = pokreni("--izlaz", izlaz, "--docx", okolina={"ZOPRA_ROK_DOCX": "300"})
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("Izvještaj DOCX: ", r.stdout.decode("utf-8"))
        with zipfile.ZipFile(os.path.join(izlaz, "izvjestaj.docx")) as z:
            dokument = z.read("word/document.xml").decode("utf-8")
            slike = [n for n in z.namelist() if n.startswith("word/media/")]
        for tekst in ("STATIČKI PRORAČUN", "8. ZAKLJUČAK", "za izvedbu", "μ"):
            self.assertIn(tekst, dokument)
        self.assertEqual(len(slike), 3)
        r = pokreni("--izlaz", izlaz)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertFalse(os.path.exists(os.path.join(izlaz, "izvjestaj.docx")))

    def test_bvbs_i_ifc4_na_zahtjev(self):
        """--bvbs adds the bar list, --ifc4 switches the model's schema; a later run without
        --bvbs takes the earlier list away with the rest of the old set, and the model's
        GlobalIds stay those of the same project."""
        izlaz = os.path.join(self.mapa, "izlaz")
        r = pokreni("--izlaz", izlaz, "--bvbs", "--ifc4")
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(os.path.join(izlaz, "zopra.abs"), "rb") as f:
            zapisi = f.read().decode("ascii").split("\r\n")
        self.assertEqual(zapisi[-1], "")
        self.assertTrue(zapisi[0].startswith("BF2D@H"))
        self.assertTrue(all(z.startswith("BF2D@") and "@C" in z for z in zapisi[:-1]))
        with open(os.path.join(izlaz, "zopra.ifc"), "rb") as f:
            ifc4 = f.read().decode("ascii")
        self.assertIn("FILE_SCHEMA(('IFC4'));", ifc4)
        # Attribute counts, references and GlobalIds against the IFC4 schema.
        provjera = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e",
                                "step_ifc.py")
        r = subprocess.run([sys.executable, provjera, os.path.join(izlaz, "zopra.ifc")],
                           capture_output=True, timeout=120)
        self.assertEqual(r.returncode, 0, r.stdout.decode("utf-8"))
        r = pokreni("--izlaz", izlaz)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertFalse(os.path.exists(os.path.join(izlaz, "zopra.abs")))
        with open(os.path.join(izlaz, "zopra.ifc"), "rb") as f:
            ifc2x3 = f.read().decode("ascii")
        self.assertIn("FILE_SCHEMA(('IFC2X3'));", ifc2x3)
        guid = re.compile(r"IFCSLAB\('([0-9A-Za-z_$]{22})'")
        self.assertEqual(guid.search(ifc4).group(1), guid.search(ifc2x3).group(1))

    def test_kat_u_jednom_pokretanju(self):
        projekti = os.path.join(self.mapa, "kat")
        os.mkdir(projekti)
        tekstovi = {
            "p1.zpr": "[Opce]\r\nNaziv=POZ 201; kupaonica \"A\"\r\n[Geometrija]\r\nLx=3\r\nLy=4\r\n",
            "p2.zpr": "[Geometrija]\r\nLx=5\r\n[Armatura]\r\nTip=1\r\n",
            "p3.zpr": "[Opce]\r\nNaziv=Ploča iznad garaže\r\n",
            "p4.zpr": "[Geometrija]\r\nLx=30\r\n",
        }
        for ime, tekst in tekstovi.items():
            self.projekt(tekst, os.path.join("kat", ime))
        izlaz = os.path.join(self.mapa, "izlaz")
        r = pokreni(projekti, "--izlaz", izlaz)
        self.assertEqual(r.returncode, 2, r.stderr)
        self.assertIn("Raspon Lx mora biti između 0,5 i 20 m.", r.stderr.decode("utf-8"))
        self.assertEqual(sorted(os.listdir(izlaz)),
                         ["p1", "p2", "p3", "pregled.csv", "pregled.json"])
        for mapa in ("p1", "p2", "p3"):
            for ime in ("rezultat.json", "izvjestaj.txt", "zopra.ifc"):
                self.assertTrue(os.path.getsize(os.path.join(izlaz, mapa, ime)) > 0)

        with open(os.path.join(izlaz, "pregled.csv"), "rb") as f:
            csv = f.read().decode("utf-8")
        self.assertTrue(csv.startswith("\ufeff"))
        redovi = csv[1:].split("\r\n")
        self.assertEqual(redovi[-1], "")
        redovi = redovi[:-1]
        self.assertEqual(len(redovi), 5)
        self.assertEqual(redovi[0].split(";")[0:3], ["Datoteka", "Mapa", "Naziv"])
        self.assertEqual(redovi[1].split(";")[0:2], ["p1.zpr", "p1"])
        self.assertIn(';"POZ 201; kupaonica ""A""";3,00;4,00;0,180;Šipke;', redovi[1])
        self.assertIn(";5,00;6,00;0,180;Mreže;", redovi[2])
        self.assertIn("Ploča iznad garaže", redovi[3])
        self.assertTrue(redovi[4].endswith(
            ";30,00;6,00;0,180;Šipke;neispravan ulaz;;Raspon Lx mora biti između 0,5 i 20 m.;"))

        with open(os.path.join(izlaz, "pregled.json"), "rb") as f:
            zopre = json.loads(f.read().decode("utf-8"))["Zopre"]
        self.assertEqual(len(zopre), 4)
        self.assertEqual([z["GreskaUlaza"] for z in zopre], [False, False, False, True])
        self.assertIsNone(zopre[3]["Masa"])
        # Each summary row is the slab's own result.
        for z in zopre[:3]:
            with open(os.path.join(izlaz, z["Mapa"], "rezultat.json"), "rb") as f:
                rez = json.loads(f.read())["Rezultat"]
            self.assertEqual(z["Masa"], rez["MasaSipki"] + rez["MasaMreza"])
            self.assertEqual(z["Ocjena"] == "zadovoljava", rez["Zadovoljava"] and rez["ProgibOK"])

    def test_kat_isti_za_svaki_broj_poslova(self):
        """Slabs calculated at once by several threads: what is told (a loading warning and a
        refused slab among them), the summary and each slab's files are those of one thread."""
        projekti = os.path.join(self.mapa, "kat")
        os.mkdir(projekti)
        for i, lx in enumerate((3, 4.5, 30, 5, 3.5, 6)):
            self.projekt(f"[Geometrija]\r\nLx={lx}\r\nNepoznato{i}=1\r\n",
                         os.path.join("kat", f"p{i}.zpr"))
        ishodi = []
        for poslova in ("1", "3", None):
            izlaz = os.path.join(self.mapa, f"izlaz-{poslova}")
            r = pokreni(projekti, "--izlaz", izlaz, *(("-j", poslova) if poslova else ()))
            self.assertEqual(r.returncode, 2, r.stderr)
            datoteke = {}
            for korijen, _, imena in os.walk(izlaz):
                for ime in imena:
                    if ime != "zopra.ifc":  # the time of writing and random ids
                        with open(os.path.join(korijen, ime), "rb") as f:
                            datoteke[os.path.relpath(os.path.join(korijen, ime), izlaz)] = f.read()
            ishodi.append((r.stdout.replace(izlaz.encode(), b"IZLAZ"),
                           r.stderr.replace(izlaz.encode(), b"IZLAZ"),
                           {k: v.replace(izlaz.encode(), b"IZLAZ") for k, v in datoteke.items()}))
        self.assertIn(b"Nepoznato5", ishodi[0][1])
        self.assertIn("Raspon Lx mora biti između 0,5 i 20 m.".encode(), ishodi[0][1])
        self.assertEqual(len(ishodi[0][2]), 5 * 7 + 2)
        for ishod in ishodi[1:]:
            self.assertEqual(ishod[0], ishodi[0][0])
            self.assertEqual(ishod[1], ishodi[0][1])
            self.assertEqual(ishod[2].keys(), ishodi[0][2].keys())
            for ime in ishod[2]:
                self.assertEqual(ishod[2][ime], ishodi[0][2][ime], ime)
        for krivo in ("0", "-2", "dva", "1,5"):
            with self.subTest(krivo=krivo):
                r = pokreni(projekti, "--izlaz", os.path.join(self.mapa, "krivo"), "-j", krivo)
                self.assertEqual(r.returncode, 1)
                self.assertIn(f'Opcija -j traži cijeli broj zopra koje se računaju istodobno '
                              f'(najmanje 1), a ne "{krivo}".', r.stderr.decode("utf-8"))
                self.assertFalse(os.path.exists(os.path.join(self.mapa, "krivo")))

    def test_isto_ime_u_dvije_mape_daje_dvije_mape(self):
        os.mkdir(os.path.join(self.mapa, "a"))
        os.mkdir(os.path.join(self.mapa, "b"))
        prvi = self.projekt("[Geometrija]\r\nLx=3\r\n", os.path.join("a", "poz.zpr"))
        drugi = self.projekt("[Geometrija]\r\nLx=4\r\n", os.path.join("b", "poz.zpr"))
        izlaz = os.path.join(self.mapa, "izlaz")
        r = pokreni(prvi, drugi, "--izlaz", izlaz)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(os.path.join(izlaz, "pregled.json"), "rb") as f:
            zopre = json.loads(f.read())["Zopre"]
        self.assertEqual([(z["Mapa"], z["Lx"]) for z in zopre], [("poz", 3.0), ("poz-2", 4.0)])

    def test_najmanja_debljina_je_debljina_obicnog_proracuna(self):
        r = pokreni("--najmanja-debljina", "--json")
        self.assertEqual(r.returncode, 0, r.stderr)
        vrste = json.loads(r.stdout)["NajmanjaDebljina"]["Vrste"]
        self.assertEqual([v["TipArmature"] for v in vrste], [0, 1, 2])
        for v in vrste:
            with self.subTest(tip=v["TipArmature"]):
                self.assertTrue(v["Nadjena"])
                h = v["h"]
                tanja = v["Mjerodavna"]
                self.assertAlmostEqual(tanja["h"], h - 0.01)
                self.assertTrue(tanja["Neispunjene"])
                put = self.projekt("[Geometrija]\r\nh=%s\r\n[Armatura]\r\nTip=%d\r\n"
                                   % (repr(h).replace(".", ","), v["TipArmature"]))
                rez = json.loads(pokreni(put, "--json").stdout)["Rezultat"]
                self.assertTrue(rez["Zadovoljava"] and rez["ProgibOK"] and rez["VitkostOK"])
                self.assertEqual(rez["MasaSipki"], v["MasaSipki"])
                self.assertEqual(rez["MasaMreza"], v["MasaMreza"])

    def test_tablice_kao_tekst_i_greske(self):
        r = pokreni("--najmanja-debljina", "--usporedi-vrste", "--korak", "0,5")
        self.assertEqual(r.returncode, 0, r.stderr)
        tekst = r.stdout.decode("utf-8")
        self.assertIn("korak 0,5 cm", tekst)
        self.assertIn("Vrste armature pri debljini 18 cm:", tekst)
        self.assertIn("Mreže + šipke", tekst)
        r = pokreni("--najmanja-debljina", "--korak", "0,7")
        self.assertEqual(r.returncode, 1)
        self.assertIn("Korak debljine može biti 1 ili 0,5 cm.", r.stderr.decode("utf-8"))
        put = self.projekt("[Geometrija]\r\nLx=30\r\n")
        for opcija in ("--najmanja-debljina", "--usporedi-vrste"):
            r = pokreni(put, opcija)
            self.assertEqual(r.returncode, 2)
            self.assertEqual(r.stderr.decode("utf-8"), "Raspon Lx mora biti između 0,5 i 20 m.\n")
        # A thickness outside the range is the one thing the search mends.
        put = self.projekt("[Geometrija]\r\nh=0,05\r\n")
        self.assertEqual(pokreni(put, "--najmanja-debljina").returncode, 0)
        self.assertEqual(pokreni(put, "--usporedi-vrste").returncode, 2)


    def test_sto_nije_projekt(self):
        """Bad files: the exact message on stderr, exit code 2, nothing on stdout. (A folder is a
        floor of projects here; the core test refuses a folder as a project.)"""
        slucajni = random.Random(12).randbytes(50000)
        velika = os.path.join(self.mapa, "velika.zpr")
        with open(velika, "wb") as f:
            f.write(b"[Geometrija]\r\nLx=5\r\n" + b";" * (1 << 20))
        slucajevi = [
            (self.projekt("", "prazna.zpr"), NIJE_PROJEKT),
            (self.projekt("", "slucajni.zpr"), NIJE_PROJEKT),
            (self.projekt("{\\rtf1\\ansi Ploča}\r\n", "dokument.zpr"), NIJE_PROJEKT),
            (self.projekt("[Prozor]\r\nSirina=800\r\n", "postavke.zpr"), NIJE_PROJEKT),
            (velika, "Datoteka \"{}\" je veća od 1 MiB i nije učitana.\n"),
            ("/dev/zero", NIJE_OBICNA),
            (os.path.join(self.mapa, "cijev.zpr"), NIJE_OBICNA),  # never waited on
        ]
        os.mkfifo(slucajevi[-1][0])
        with open(slucajevi[1][0], "wb") as f:
            f.write(slucajni)
        for put, poruka in slucajevi:
            with self.subTest(put=os.path.basename(put)):
                r = pokreni(put, "--json")
                self.assertEqual(r.returncode, 2)
                self.assertEqual(r.stderr.decode("utf-8"), poruka.format(put))
                self.assertEqual(r.stdout, b"")
        # The same files as a floor: each refused, listed with its message, the same exit code.
        izlaz = os.path.join(self.mapa, "izlaz")
        r = pokreni(*[put for put, _ in slucajevi], "--izlaz", izlaz)
        self.assertEqual(r.returncode, 2, r.stderr)
        with open(os.path.join(izlaz, "pregled.json"), "rb") as f:
            zopre = json.loads(f.read())["Zopre"]
        self.assertEqual([(z["Ocjena"], z["Mapa"], z["PrvaNeispunjena"] + "\n") for z in zopre],
                         [("neispravan ulaz", None, poruka.format(put))
                          for put, poruka in slucajevi])
        self.assertEqual(sorted(os.listdir(izlaz)), ["pregled.csv", "pregled.json"])

    def test_mijesana_kodiranja(self):
        """UTF-8 with one broken byte stays UTF-8; code page 1250 stays code page 1250."""
        slucajevi = [
            ("Šiška".encode("utf-8") + b" \x9a", "Šiška \ufffd"),
            ("Šiška".encode("cp1250"), "Šiška"),
            ("Šiška".encode("utf-8"), "Šiška"),
        ]
        for naziv, ocekivano in slucajevi:
            with self.subTest(naziv=naziv):
                put = os.path.join(self.mapa, "k.zpr")
                with open(put, "wb") as f:
                    f.write(b"[Opce]\r\nNaziv=" + naziv + b"\r\n")
                r = pokreni(put, "--json")
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertEqual(json.loads(r.stdout)["Ulaz"]["Naziv"], ocekivano)

    def test_kontrolni_znakovi_u_naslovu(self):
        put = os.path.join(self.mapa, "k.zpr")
        with open(put, "wb") as f:
            f.write(b"[Opce]\r\nNaziv=POZ\t1\x01A\x7fB\r\n")
        izlaz = os.path.join(self.mapa, "izlaz")
        r = pokreni(put, "--izlaz", izlaz)
        self.assertEqual(r.returncode, 0, r.stderr)
        d = sadrzaj_mape(izlaz)
        self.assertIn("STATIČKI PRORAČUN - POZ 1 A B".encode("utf-8"), d["izvjestaj.txt"])
        self.assertIn(b"POZ 1 A B", d["izvjestaj.rtf"])
        for ime in ("izvjestaj.txt", "izvjestaj.rtf"):
            for znak in (b"\t", b"\x01", b"\x7f"):
                self.assertNotIn(znak, d[ime], ime)

    def pun_skup(self):
        """The outputs of the default slab in a folder, and their bytes."""
        izlaz = os.path.join(self.mapa, "izlaz")
        r = pokreni("--izlaz", izlaz)
        self.assertEqual(r.returncode, 0, r.stderr)
        return izlaz, sadrzaj_mape(izlaz)

    def test_ogranicenje_velicine_datoteke(self):
        """A write stopped half-way (a file-size limit, as a full disk): no new file appears, the
        previous set stays whole, no temporary is left, and the message says why."""
        izlaz, prije = self.pun_skup()
        self.assertEqual(len(prije), 8)
        put = self.projekt("[Opce]\r\nNaziv=Druga ploča\r\n")

        def ogranici():
            resource.setrlimit(resource.RLIMIT_FSIZE, (40000, resource.RLIM_INFINITY))

        r = pokreni(put, "--izlaz", izlaz, preexec_fn=ogranici)
        self.assertEqual(r.returncode, 1)
        poruka = r.stderr.decode("utf-8")
        self.assertRegex(poruka, r'^Datoteku ".*/izlaz/[a-z_]+\.[a-z]+" nije moguće spremiti: '
                                 r"datoteka bi bila veća od dopuštene veličine\.\n$")
        self.assertEqual(sadrzaj_mape(izlaz), prije)

    def test_mapa_na_mjestu_izlaza(self):
        """A target that cannot be replaced (a folder; also for root, unlike a read-only folder):
        the run fails before any file moves."""
        izlaz, prije = self.pun_skup()
        os.remove(os.path.join(izlaz, "zopra.ifc"))
        os.mkdir(os.path.join(izlaz, "zopra.ifc"))
        del prije["zopra.ifc"]
        prije = {**prije, "zopra.ifc": None}
        r = pokreni(self.projekt("[Opce]\r\nNaziv=Druga\r\n"), "--izlaz", izlaz)
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stderr.decode("utf-8"),
                         f'Datoteku "{izlaz}/zopra.ifc" nije moguće spremiti: na tom mjestu je mapa.\n')
        self.assertEqual(sadrzaj_mape(izlaz), dict(sorted(prije.items())))

    def test_izlazna_mapa_se_ne_moze_napraviti(self):
        datoteka = self.projekt("x", "obicna")
        r = pokreni("--izlaz", os.path.join(datoteka, "izlaz"))
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stderr.decode("utf-8"),
                         f'Mapu "{datoteka}/izlaz" nije moguće napraviti: '
                         "na putu je datoteka gdje treba biti mapa.\n")

    def test_bez_graficke_biblioteke(self):
        """zopra-cli starts without Qt; the PNG previews come from zopra-png beside it."""
        ldd = shutil.which("ldd")
        if ldd:
            veze = subprocess.run([ldd, CLI], capture_output=True).stdout.decode()
            self.assertNotIn("libQt", veze)
        if not os.path.exists(os.path.join(os.path.dirname(os.path.abspath(CLI)), "zopra-png")):
            self.skipTest("zopra-png nije izgrađen")
        izlaz = os.path.join(self.mapa, "izlaz")
        r = pokreni("--izlaz", izlaz, "--png")
        self.assertEqual(r.returncode, 0, r.stderr)
        for ime in ("staticki_sustav.png", "momenti.png", "nacrt_armature.png"):
            with open(os.path.join(izlaz, ime), "rb") as f:
                self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n", ime)
        self.assertEqual(len(os.listdir(izlaz)), 11)


def bez_ifc(skup):
    """A set without its IFC model, which carries the moment of writing."""
    return {ime: b for ime, b in skup.items() if ime != "zopra.ifc"}


class IzlazniSkup(unittest.TestCase):
    """The output folder as one set: runs at the same time, runs that die at any step of the
    commit, files an earlier run left, and what the program prints."""

    def setUp(self):
        self._mapa = tempfile.TemporaryDirectory()
        self.mapa = self._mapa.name
        self.izlaz = os.path.join(self.mapa, "izlaz")

    def tearDown(self):
        self._mapa.cleanup()

    def projekt(self, naziv, lx, ime=None):
        put = os.path.join(self.mapa, ime or naziv + ".zpr")
        with open(put, "wb") as f:
            f.write(f"[Opce]\r\nNaziv={naziv}\r\n[Geometrija]\r\nLx={lx}\r\n".encode("cp1250"))
        return put

    def skupovi(self, projekti):
        """Each project's set written alone: the references a shared folder is compared with."""
        ref = {}
        for i, put in enumerate(projekti):
            mapa = os.path.join(self.mapa, f"ref{i}")
            r = pokreni(put, "--izlaz", mapa)
            self.assertEqual(r.returncode, 0, r.stderr)
            ref[put] = sadrzaj_mape(mapa)
        return ref

    def assertJedanSkup(self, ref, sad=None):
        """The folder holds exactly one project's whole set and nothing else; returns which."""
        sad = sadrzaj_mape(self.izlaz) if sad is None else sad
        for put, skup in ref.items():
            if bez_ifc(sad) == bez_ifc(skup) and set(sad) == set(skup):
                naziv = os.path.basename(put)[:-4].encode()
                self.assertTrue(naziv in sad["zopra.ifc"], "IFC drugog projekta")
                return put
        podrijetlo = {ime: [os.path.basename(p) for p, skup in ref.items() if skup.get(ime) == b]
                      for ime, b in sad.items()}
        self.fail("mješoviti skup: " + repr(podrijetlo))

    def test_istodobna_pokretanja_u_istu_mapu(self):
        """Runs at the same time into one folder, renames slowed down as on a network disk: each
        waits for the folder, all succeed, and the folder always holds one whole set."""
        for procesa, krugova in ((2, 3), (4, 2)):
            with self.subTest(procesa=procesa):
                projekti = [self.projekt(f"SKUP-{procesa}-{i}", 3 + i) for i in range(procesa)]
                ref = self.skupovi(projekti)
                for _ in range(krugova):
                    env = dict(os.environ, ZOPRA_TEST_ODGODA_MS="15")
                    radovi = [subprocess.Popen([CLI, p, "--izlaz", self.izlaz], env=env,
                                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                              for p in projekti]
                    for rad in radovi:
                        _, greske = rad.communicate(timeout=120)
                        self.assertEqual(rad.returncode, 0, greske)
                    self.assertJedanSkup(ref)
                shutil.rmtree(self.izlaz)

    def test_druga_mapu_ceka_pa_odustaje(self):
        """A folder held longer than a run waits: a Croatian message, exit 1, nothing touched."""
        staro = self.projekt("STARO", 4)
        self.assertEqual(pokreni(staro, "--izlaz", self.izlaz).returncode, 0)
        prije = sadrzaj_mape(self.izlaz)
        fd = os.open(self.izlaz, os.O_RDONLY)
        try:
            fcntl.flock(fd, fcntl.LOCK_EX)
            r = pokreni(self.projekt("NOVO", 5), "--izlaz", self.izlaz,
                        okolina={"ZOPRA_CEKANJE": "0.3"})
        finally:
            os.close(fd)
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stderr.decode("utf-8"),
                         f'U mapu "{self.izlaz}" upravo sprema drugo pokretanje programa; nakon 0,3 s '
                         "čekanja ovo odustaje. Pokrenite ga ponovno kad ono završi.\n")
        self.assertEqual(sadrzaj_mape(self.izlaz), prije)

    def test_pad_na_svakom_koraku_potvrde(self):
        """The run dies (SIGKILL) at each step of its commit over an earlier set; the next run
        dies again at each step of its recovery, or finds our temporaries (or backups too)
        removed by someone. A run that then cannot write (a file-size limit) leaves the old set
        or the new one whole and nothing else, or, where someone removed files of both sets,
        touches nothing; a run after that leaves its own set and nothing else."""
        staro, novo, trece = (self.projekt(n, lx) for n, lx in
                              (("STARO", 4), ("NOVO", 5), ("TRECE", 3.5)))
        ref = self.skupovi([staro, novo, trece])
        pocetni = os.path.join(self.mapa, "ref0")

        def bez_pisanja():
            resource.setrlimit(resource.RLIMIT_FSIZE, (2048, 2048))

        def prvi_pad(korak):
            shutil.rmtree(self.izlaz, ignore_errors=True)
            shutil.copytree(pocetni, self.izlaz)
            return pokreni(novo, "--izlaz", self.izlaz, okolina={"ZOPRA_TEST_PAD": str(korak)})

        def cijeli_skup():
            """A run that cannot write: recovery, then a failed write. One whole set remains."""
            r = pokreni(trece, "--izlaz", self.izlaz, preexec_fn=bez_pisanja)
            self.assertEqual(r.returncode, 1, r.stderr)
            self.assertIn("datoteka bi bila veća od dopuštene veličine", r.stderr.decode())
            return self.assertJedanSkup({p: ref[p] for p in (staro, novo)})

        koraka = parova = 0
        for korak in range(1, 40):
            r = prvi_pad(korak)
            if r.returncode == 0:  # past the last step: the commit finished
                break
            self.assertEqual(r.returncode, -signal.SIGKILL, r.stderr)
            koraka = korak
            for drugi in range(1, 40):
                with self.subTest(korak=korak, drugi=drugi):
                    if drugi > 1:
                        prvi_pad(korak)
                    r = pokreni(trece, "--izlaz", self.izlaz, preexec_fn=bez_pisanja,
                                okolina={"ZOPRA_TEST_PAD_OPORAVKA": str(drugi)})
                    if r.returncode != -signal.SIGKILL:
                        break  # the recovery has fewer steps: it finished
                    parova += 1
                    ishod = cijeli_skup()
                    # The old set stands until the commit instant (the journal marked).
                    self.assertEqual(ishod, staro if korak <= 17 else novo)
            for uklonjeni in ((".tmp",), (".tmp", ".old")):
                with self.subTest(korak=korak, uklonjeni=uklonjeni):
                    prvi_pad(korak)
                    for ime in os.listdir(self.izlaz):
                        if ime.startswith(".") and ime.endswith(uklonjeni):
                            os.remove(os.path.join(self.izlaz, ime))
                    prije = sadrzaj_mape(self.izlaz)
                    r = pokreni(trece, "--izlaz", self.izlaz, preexec_fn=bez_pisanja)
                    if "nije moguće ni vratiti ni dovršiti" in r.stderr.decode():
                        self.assertEqual(uklonjeni, (".tmp", ".old"))
                        self.assertEqual(r.returncode, 1)
                        self.assertEqual(sadrzaj_mape(self.izlaz), prije)
                    elif uklonjeni == (".tmp",):
                        self.assertEqual(cijeli_skup(), staro if korak <= 17 else novo)
                    else:  # without the backups the new set is completed where it is whole
                        cijeli_skup()
            with self.subTest(korak=korak):
                r = pokreni(trece, "--izlaz", self.izlaz)
                if r.returncode == 0:
                    self.assertEqual(self.assertJedanSkup(ref), trece)
        # 8 files over 8: each moved aside and moved in, the journal marked, the backups.
        self.assertEqual(koraka, 18)
        self.assertGreater(parova, 100)

    def lazni_png(self, skripta):
        """A copy of the program with a stand-in for the PNG renderer beside it."""
        mapa = os.path.join(self.mapa, "program")
        os.makedirs(mapa, exist_ok=True)
        cli = os.path.join(mapa, "zopra-cli")
        shutil.copy(CLI, cli)
        png = os.path.join(mapa, "zopra-png")
        if os.path.exists(png):
            os.remove(png)
        if skripta is not None:
            with open(png, "w") as f:
                f.write("#!/bin/sh\n" + skripta)
            os.chmod(png, 0o755)
        return cli

    def test_slike_png_i_stari_skup(self):
        """PNG pictures belong to the set: a run without them removes those of an earlier run;
        a renderer that fails, hangs or is missing is told as it is."""
        crtaj = ('shift; while [ $# -gt 1 ]; do printf "\\211PNG\\r\\n\\032\\n" > "$2"; '
                 "shift 2; done\n")
        slike = ["momenti.png", "nacrt_armature.png", "staticki_sustav.png"]
        slucajevi = [
            # renderer, --png, exit code, PNGs left, message on stderr or stdout
            (crtaj, True, 0, slike, ""),
            (crtaj, False, 0, [], "Uklonjeno: "),
            (crtaj, True, 0, slike, ""),
            (None, True, 0, [], "Slike PNG nisu napravljene: uz program nema programa za slike"),
            (crtaj, True, 0, slike, ""),
            ("exit 3\n", True, 1, slike, "završio je s greškom (izlazni kod 3)."),
            ("sleep 30\n", True, 1, slike, "nije završio u 1 s pa je prekinut."),
        ]
        for skripta, png, kod, ostaju, poruka in slucajevi:
            with self.subTest(skripta=skripta, png=png):
                cli = self.lazni_png(skripta)
                prije = sadrzaj_mape(self.izlaz) if os.path.isdir(self.izlaz) else None
                r = pokreni("--izlaz", self.izlaz, *(["--png"] if png else []), cli=cli,
                            okolina={"ZOPRA_ROK_PNG": "1"})
                self.assertEqual(r.returncode, kod, r.stderr)
                self.assertIn(poruka, (r.stdout + r.stderr).decode("utf-8"))
                ime = sorted(i for i in os.listdir(self.izlaz) if i.endswith(".png"))
                self.assertEqual(ime, ostaju)
                self.assertEqual(len(os.listdir(self.izlaz)), 8 + len(ostaju))
                if kod:
                    self.assertEqual(sadrzaj_mape(self.izlaz), prije)

    def test_standardni_izlaz_je_izlaz(self):
        """A result that cannot be printed is a failed run, with the reason."""
        slucajevi = [
            (["--json"], "na disku nema mjesta"),
            (["--najmanja-debljina", "--json"], "na disku nema mjesta"),
            (["--usporedi-vrste"], "na disku nema mjesta"),
            (["--izlaz", os.path.join(self.mapa, "izlaz")], "na disku nema mjesta"),
            (["--json"], "izlaz nije otvoren"),
        ]
        for argumenti, razlog in slucajevi:
            with self.subTest(argumenti=argumenti, razlog=razlog):
                if razlog == "izlaz nije otvoren":
                    r = pokreni(*argumenti, stdout=subprocess.DEVNULL,
                                preexec_fn=lambda: os.close(1))
                else:
                    with open("/dev/full", "wb") as pun:
                        r = pokreni(*argumenti, stdout=pun)
                self.assertEqual(r.returncode, 1)
                self.assertTrue(r.stderr.decode("utf-8").endswith(
                    f"Ispis na standardni izlaz nije uspio: {razlog}.\n"), r.stderr)

    def pregled(self):
        with open(os.path.join(self.izlaz, "pregled.csv"), "rb") as f:
            csv = f.read().decode("utf-8")  # valid UTF-8 or this fails
        with open(os.path.join(self.izlaz, "pregled.json"), "rb") as f:
            return csv, json.loads(f.read().decode("utf-8"))["Zopre"]

    def test_pregled_kata_je_dio_skupa(self):
        """The summary and the slabs' folders of a floor: odd names, a name equal to the
        summary's, a slab that now fails, a summary that cannot be written."""
        kat = os.path.join(self.mapa, "kat").encode()
        os.mkdir(kat)
        for ime, lx in ((b"a\xff.zpr", 3), (b"pregled.csv.zpr", 4), (b"PREGLED.json.zpr", 4.5),
                        (b"b.zpr", 5), (b".skriven.zpr", 3.5)):
            with open(os.path.join(kat, ime), "wb") as f:
                f.write(b"[Geometrija]\r\nLx=%s\r\n" % str(lx).encode())
        r = pokreni(kat, "--izlaz", self.izlaz)
        self.assertEqual(r.returncode, 0, r.stderr)
        csv, zopre = self.pregled()
        mape = ["_skriven", "PREGLED.json-2", "a\\xFF", "b", "pregled.csv-2"]
        self.assertEqual([z["Mapa"] for z in zopre], mape)
        self.assertIn("a\\xFF.zpr;a\\xFF;", csv)
        self.assertEqual(sorted(os.listdir(self.izlaz)), sorted(mape + ["pregled.csv",
                                                                       "pregled.json"]))
        # b now fails validation: its old folder leaves with the commit of the new summary.
        with open(os.path.join(kat, b"b.zpr"), "wb") as f:
            f.write(b"[Geometrija]\r\nLx=30\r\n")
        r = pokreni(kat, "--izlaz", self.izlaz)
        self.assertEqual(r.returncode, 2, r.stderr)
        _, zopre = self.pregled()
        self.assertEqual([z["Mapa"] for z in zopre], ["_skriven", "PREGLED.json-2", "a\\xFF", None,
                                                      "pregled.csv-2"])
        self.assertNotIn("b", os.listdir(self.izlaz))
        # A summary that cannot be written leaves both files of the previous one.
        prije = self.pregled()
        os.remove(os.path.join(kat, b"b.zpr"))
        os.remove(os.path.join(self.izlaz, "pregled.json"))
        os.mkdir(os.path.join(self.izlaz, "pregled.json"))
        r = pokreni(kat, "--izlaz", self.izlaz)
        self.assertEqual(r.returncode, 1)
        self.assertTrue(r.stderr.decode("utf-8").endswith(
            f'Datoteku "{self.izlaz}/pregled.json" nije moguće spremiti: na tom mjestu je mapa.\n'))
        with open(os.path.join(self.izlaz, "pregled.csv"), "rb") as f:
            self.assertEqual(f.read().decode("utf-8"), prije[0])
        self.assertEqual([i for i in os.listdir(self.izlaz) if i.startswith(".")], [])

    def test_upozorenja_projekta_i_kataloga(self):
        """A value that cannot be read keeps its default, but never silently; the same for every
        catalogue line skipped, a mesh name too long among them."""
        put = os.path.join(self.mapa, "u.zpr")
        with open(put, "wb") as f:
            f.write(b"[Opce]\r\nNaziv=" + b"N" * 250 + b"\r\n[Geometrija]\r\nLx=nan\r\nh=inf\r\n"
                    b"Ly=6.5\x007\r\nt=0.3\r0\r\nLx=5\r\n[Armatura]\r\nTip=1\r\n")
        katalog = os.path.join(self.mapa, "k.txt")
        with open(katalog, "wb") as f:
            f.write(b"Q-999;10;100;10;100\r\nQ-1;10;100\r\nQ-2;10;inf;10;100\r\n" +
                    b"M" * 1024 + b";8;150;8;150\r\n")
        r = pokreni(put, "--json", "--mreze", katalog)
        self.assertEqual(r.returncode, 0, r.stderr)
        d = "Ključ {} u odjeljku [Geometrija]: vrijednost \"{}\" nije čitljiva; uzeta je zadana " \
            "vrijednost {}."
        self.assertEqual(r.stderr.decode("utf-8").splitlines(), [
            "Katalog mreža, redak 2 (Q-1): redak ima manje od pet polja - redak je preskočen.",
            "Katalog mreža, redak 3 (Q-2): razmak uzdužnih žica \"inf\" nije broj - redak je "
            "preskočen.",
            "Katalog mreža, redak 4 (" + "M" * 40 + "…): oznaka je duža od 40 znakova - redak je "
            "preskočen.",
            f"{put}: Ključ Lx u odjeljku [Geometrija] ponavlja se u retku 8; vrijedi prvi, iz retka 4.",
            f"{put}: Naziv je duži od 200 znakova i skraćen je.",
            f"{put}: " + d.format("Lx", "nan", "4,500"),
            f"{put}: " + d.format("Ly", "6.5\\x007", "6,000"),
            f"{put}: " + d.format("h", "inf", "0,180"),
            f"{put}: " + d.format("t", "0.3\\x0D0", "0,250"),
        ])
        u = json.loads(r.stdout)["Ulaz"]
        self.assertEqual((u["Naziv"], u["Lx"], u["h"]), ("N" * 200, 4.5, 0.18))

    def test_poruke_sustava_hrvatski_i_izlazni_kodovi(self):
        """Failures of the system in Croatian, naming what and where; the documented codes."""
        datoteka = self.projekt("X", 4, "obicna.zpr")
        petlja = os.path.join(self.mapa, "petlja.zpr")
        os.symlink(petlja, petlja)
        prazna = os.path.join(self.mapa, "prazna")
        os.mkdir(prazna)
        dugo = os.path.join(self.mapa, "d" * 300)
        cijev = os.path.join(self.mapa, "mreze.txt")
        os.mkfifo(cijev)
        slucajevi = [
            (["--json", "--mreze", cijev], 1, NIJE_OBICNA.format(cijev)),  # not input: 1
            ([datoteka, datoteka, "--izlaz", os.path.join(datoteka, "izlaz")], 1,
             f'Mapu "{datoteka}/izlaz" nije moguće napraviti: na putu je datoteka gdje treba biti '
             "mapa.\n"),
            (["--izlaz", dugo], 1, f'Mapu "{dugo}" nije moguće napraviti: ime je predugo.\n'),
            ([petlja, "--json"], 1,
             f'Datoteku "{petlja}" nije moguće otvoriti: simboličke veze čine petlju.\n'),
            (["--izlaz", ""], 1, "Opcija --izlaz traži vrijednost.\n"),
            ([prazna], 2, f'U mapi "{prazna}" nema projekata (.zpr).\n'),
        ]
        for argumenti, kod, poruka in slucajevi:
            with self.subTest(argumenti=argumenti):
                r = pokreni(*argumenti)
                self.assertEqual(r.returncode, kod, r.stderr)
                self.assertTrue(r.stderr.decode("utf-8").startswith(poruka), r.stderr)


    def kat(self, *zopre):
        """A floor folder of projects (name, Lx); an Lx of 30 is refused."""
        kat = os.path.join(self.mapa, "kat")
        os.makedirs(kat, exist_ok=True)
        for ime, lx in zopre:
            with open(os.path.join(kat, ime + ".zpr"), "wb") as f:
                f.write(f"[Opce]\r\nNaziv={ime}\r\n[Geometrija]\r\nLx={lx}\r\n".encode())
        return kat

    def zopre(self):
        with open(os.path.join(self.izlaz, "pregled.json"), "rb") as f:
            return json.loads(f.read())

    def test_kat_cuva_sto_ne_moze_zamijeniti(self):
        """A floor whose new outputs cannot be written (a file-size limit, a renderer that fails
        or hangs) keeps every slab's previous folder byte for byte and says so."""
        kat = self.kat(("p0", 4), ("p1", 5))
        self.assertEqual(pokreni(kat, "--izlaz", self.izlaz).returncode, 0)
        prije = {m: sadrzaj_mape(os.path.join(self.izlaz, m)) for m in ("p0", "p1")}
        self.kat(("p0", 4.5), ("p1", 5.5))

        def bez_pisanja():
            resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))

        slucajevi = [
            ("ulimit -f", None, {"preexec_fn": bez_pisanja}, "datoteka bi bila veća"),
            ("zopra-png pada", "exit 3\n", {}, "završio je s greškom (izlazni kod 3)"),
            ("zopra-png visi", "sleep 30\n", {"okolina": {"ZOPRA_ROK_PNG": "1"}},
             "nije završio u 1 s"),
            ("zopra-png ne piše", "exit 0\n", {}, "program za slike nije napravio"),
        ]
        for opis, png, kako, razlog in slucajevi:
            with self.subTest(opis):
                opcije = [] if png is None else ["--png"]
                if png is not None:
                    kako = dict(kako, cli=self.lazni_png(png))
                r = pokreni(kat, "--izlaz", self.izlaz, *opcije, **kako)
                self.assertEqual(r.returncode, 1, r.stderr)
                for m in ("p0", "p1"):
                    self.assertEqual(sadrzaj_mape(os.path.join(self.izlaz, m)), prije[m], m)
                for z in self.zopre()["Zopre"]:
                    self.assertEqual((z["Ocjena"], z["Mapa"]), ("nije osvježeno", z["Naziv"]))
                    self.assertIn(razlog, z["PrvaNeispunjena"])
                    self.assertNotIn(".tmp", z["PrvaNeispunjena"])  # the output, not our temporary

    def test_kat_uklanja_samo_svoje_mape(self):
        """A refused slab's folder, or one of a project gone since the last summary, leaves only
        when it holds nothing but our outputs (after its own recovery: a crash had left it
        mid-commit); the user's hidden file or folder keeps it, and the summary says why."""
        kat = self.kat(("a", 4), ("b", 4), ("c", 4), ("d", 4), ("e", 4), ("f", 4))
        self.assertEqual(pokreni(kat, "--izlaz", self.izlaz).returncode, 0)
        a, b, d = (os.path.join(self.izlaz, m) for m in "abd")
        with open(os.path.join(a, ".biljeske.txt"), "w") as f:
            f.write("moje")
        os.makedirs(os.path.join(b, ".git", "objects"))
        novo = self.projekt("NOVO", 5)
        r = pokreni(novo, "--izlaz", d, okolina={"ZOPRA_TEST_PAD": "5"})
        self.assertEqual(r.returncode, -signal.SIGKILL)
        prije_a, prije_b = sadrzaj_mape(a), sadrzaj_mape(b)
        self.kat(*((m, 30) for m in "abcd"))
        os.remove(os.path.join(kat, "e.zpr"))
        os.remove(os.path.join(kat, "f.zpr"))
        with open(os.path.join(self.izlaz, "f", "moje.txt"), "w") as f:
            f.write("moje")
        r = pokreni(kat, "--izlaz", self.izlaz)
        self.assertEqual(r.returncode, 2, r.stderr)
        self.assertEqual(sorted(os.listdir(self.izlaz)), ["a", "b", "f", "pregled.csv", "pregled.json"])
        self.assertEqual(sadrzaj_mape(a), prije_a)
        self.assertEqual(sadrzaj_mape(b), prije_b)
        self.assertTrue(os.path.isdir(os.path.join(b, ".git", "objects")))
        p = self.zopre()
        napomene = {z["Mapa"]: z["Napomena"] for z in p["Zopre"]}
        self.assertIn('".biljeske.txt" koja nije izlaz programa', napomene["a"])
        self.assertIn('stavku ".git"', napomene["b"])
        self.assertEqual([z["Mapa"] for z in p["ZastarjeleMape"]], ["f"])
        self.assertIn('"moje.txt"', p["ZastarjeleMape"][0]["Napomena"])
        izlaz = r.stdout.decode()
        for m in "cde":
            self.assertIn(f"Uklonjeno: {os.path.join(self.izlaz, m)} (od ranijeg pokretanja)", izlaz)

    def test_kat_i_pojedinacna_pokretanja_u_iste_mape(self):
        """A floor taking a refused slab's folder away while a single run commits into it (slowly,
        as on a network disk): the single run succeeds, and its set is there unless the floor
        took the folder after that run had finished."""
        kat = self.kat(("a", 4), ("z", 4))
        jedan = self.projekt("JEDAN", 5)
        ref = self.skupovi([jedan])
        self.assertEqual(pokreni(kat, "--izlaz", self.izlaz).returncode, 0)
        self.kat(("z", 30))
        z = os.path.join(self.izlaz, "z")
        for krug, odgoda in enumerate((20, 30, 40, 20, 30, 40)):
            with self.subTest(krug=krug):
                self.assertEqual(pokreni(jedan, "--izlaz", z).returncode, 0)
                pojedinacno = subprocess.Popen(
                    [CLI, jedan, "--izlaz", z], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                    env=dict(os.environ, ZOPRA_TEST_ODGODA_MS=str(odgoda)))
                time.sleep(0.05 + 0.01 * krug)
                kat_rad = subprocess.Popen([CLI, kat, "--izlaz", self.izlaz],
                                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                _, greske = pojedinacno.communicate(timeout=120)
                kraj_pojedinacnog = time.time()
                self.assertEqual(pojedinacno.returncode, 0, greske)
                _, greske = kat_rad.communicate(timeout=120)
                self.assertEqual(kat_rad.returncode, 2, greske)
                if os.path.isdir(z):
                    self.assertEqual(bez_ifc(sadrzaj_mape(z)), bez_ifc(ref[jedan]))
                else:
                    # The floor removes the folder before it commits its summary, and the
                    # single run ended before this process read the clock: the reading lags the
                    # exit by the time the wake-up takes, tens of milliseconds under a sanitizer.
                    pregled = os.stat(os.path.join(self.izlaz, "pregled.json")).st_mtime
                    self.assertLess(kraj_pojedinacnog, pregled + 0.25,
                                    "pojedinačno pokretanje završilo je, a njegove datoteke nestale")

    def test_kat_navodi_sto_ne_moze_procitati(self):
        """A project named that is not there, a dangling or looping link and a pipe in the
        floor folder are rows of the summary with their message, never left out."""
        kat = self.kat(("a", 4))
        os.symlink("nigdje.zpr", os.path.join(kat, "veza.zpr"))
        os.symlink("petlja.zpr", os.path.join(kat, "petlja.zpr"))
        os.mkfifo(os.path.join(kat, "cijev.zpr"))
        nema = os.path.join(self.mapa, "nema.zpr")
        r = pokreni(kat, nema, "--izlaz", self.izlaz)
        self.assertEqual(r.returncode, 1, r.stderr)
        poruke = {os.path.basename(z["Datoteka"]): (z["Ocjena"], z["PrvaNeispunjena"])
                  for z in self.zopre()["Zopre"]}
        self.assertEqual(poruke["a.zpr"][0], "zadovoljava")
        self.assertIn("nije obična datoteka", poruke["cijev.zpr"][1])
        self.assertIn("simboličke veze čine petlju", poruke["petlja.zpr"][1])
        for ime in ("veza.zpr", "nema.zpr"):
            self.assertTrue(poruke[ime][1].startswith("Datoteka ne postoji: "), poruke[ime])
        # One project alone: the message and exit code 1, never the default slab.
        for put in (nema, os.path.join(kat, "veza.zpr")):
            r = pokreni(put, "--json")
            self.assertEqual((r.returncode, r.stdout), (1, b""))
            self.assertEqual(r.stderr.decode(), f"Datoteka ne postoji: {put}\n")

    def test_imena_u_pregledu_i_na_zaslonu(self):
        """Names shown unambiguously: a literal backslash is escaped too, a control character
        never reaches the terminal, a title that looks like a formula opens as text."""
        kat = os.path.join(self.mapa, "kat").encode()
        os.mkdir(kat)
        for ime, naziv in ((b"a\\xFF.zpr", b"x"), (b"a\xff.zpr", b"y"), (b"\x1b[31m.zpr", b"=1+1"),
                           (b"m.zpr", b"@SUM(A1)")):
            with open(os.path.join(kat, ime), "wb") as f:
                f.write(b"[Opce]\r\nNaziv=" + naziv + b"\r\n[Geometrija]\r\nLx=4\r\n")
        r = pokreni(kat, "--izlaz", self.izlaz)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertNotIn(b"\x1b", r.stdout + r.stderr)
        mape = sorted(z["Mapa"] for z in self.zopre()["Zopre"])
        self.assertEqual(mape, ["\\x1B[31m", "a\\x5CxFF", "a\\xFF", "m"])
        with open(os.path.join(self.izlaz, "pregled.csv"), "rb") as f:
            csv = f.read().decode()
        self.assertIn("a\\x5CxFF.zpr;a\\x5CxFF;x;", csv)
        self.assertIn(";\"'=1+1\";", csv)
        self.assertIn(";\"'@SUM(A1)\";", csv)
        # One slab into a folder whose name would colour the terminal.
        r = pokreni("--izlaz", os.path.join(self.mapa, "\x1b[31mcrveno"))
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertNotIn(b"\x1b", r.stdout + r.stderr)
        self.assertIn(b"\\x1B[31mcrveno/rezultat.json", r.stdout)

    @unittest.skipUnless(os.geteuid() == 0, "two users are needed: run as root")
    def test_podmetnut_dnevnik_drugog_korisnika(self):
        """In a shared folder with the sticky bit another user plants a journal naming the
        victim's files: the victim's run refuses it with a message and touches nothing."""
        zrtva, napadac = 64001, 64002
        os.chmod(self.mapa, 0o755)
        dijeljena = os.path.join(self.mapa, "dijeljena")
        os.mkdir(dijeljena)
        os.chmod(dijeljena, 0o1777)
        for ime in ("teza.txt", "rezultat.json"):
            with open(os.path.join(dijeljena, ime), "w") as f:
                f.write("moje")
        os.makedirs(os.path.join(dijeljena, "moj_rad"))
        for ime in ("teza.txt", "rezultat.json", "moj_rad"):
            os.chown(os.path.join(dijeljena, ime), zrtva, zrtva)

        def oznaka(ime):
            st = os.lstat(os.path.join(dijeljena, ime))
            return f"{st.st_dev}:{st.st_ino}"

        dnevnik = os.path.join(dijeljena, ".zopra-dnevnik")
        with open(dnevnik, "w") as f:
            f.write("zopra-dnevnik 2 priprema\n" + "".join(
                f"{ime} .{ime}.1.tmp % {oznaka(ime)} %\n" for ime in ("teza.txt", "rezultat.json",
                                                                     "moj_rad")) + "kraj\n")
        os.chown(dnevnik, napadac, napadac)
        prije = sadrzaj_mape(dijeljena)

        def kao_zrtva():
            os.setgid(zrtva)
            os.setuid(zrtva)

        # The other user runs a copy of the program in this test's own folder: the build tree
        # may lie under a folder only its owner can enter (a clone made in mktemp -d).
        program = os.path.join(self.mapa, "zopra-cli")
        shutil.copy2(shutil.which(CLI) or CLI, program)
        os.chmod(program, 0o755)
        for _ in range(2):
            r = pokreni("--izlaz", dijeljena, preexec_fn=kao_zrtva, mapa="/", cli=program)
            self.assertEqual(r.returncode, 1, r.stderr)
            self.assertIn("nije napisao ovaj korisnik; ništa u mapi nije dirano", r.stderr.decode())
            self.assertEqual(sadrzaj_mape(dijeljena), prije)


    def test_granice_iz_okoline(self):
        """A wait or time limit from the environment outside 0 < s <= one day is refused naming
        the variable, before anything is written."""
        for varijabla in ("ZOPRA_CEKANJE", "ZOPRA_ROK_PNG"):
            for vrijednost in ("inf", "1e300", "0", "-1", "nan", "60 s", "86401"):
                with self.subTest(varijabla=varijabla, vrijednost=vrijednost):
                    r = pokreni("--izlaz", self.izlaz, okolina={varijabla: vrijednost})
                    self.assertEqual(r.returncode, 1)
                    self.assertEqual(r.stderr.decode(), f'Varijabla okoline {varijabla}="{vrijednost}" '
                                     "nije broj sekundi veći od 0 i najviše 86400 (jedan dan).\n")
                    self.assertFalse(os.path.exists(self.izlaz))
        r = pokreni("--izlaz", self.izlaz, okolina={"ZOPRA_CEKANJE": "86400", "ZOPRA_ROK_PNG": "0,5"})
        self.assertEqual(r.returncode, 0, r.stderr)

    def test_slike_odlaze_s_programom(self):
        """The renderer dies with zopra-cli (kill -9): it never writes after the run is gone."""
        pid = os.path.join(self.mapa, "png.pid")
        cli = self.lazni_png(f'echo $$ > "{pid}"\nexec sleep 60\n')
        rad = subprocess.Popen([cli, "--izlaz", self.izlaz, "--png"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        for _ in range(500):
            if os.path.exists(pid) and os.path.getsize(pid) > 0:
                break
            time.sleep(0.01)
        with open(pid) as f:
            png = int(f.read())
        rad.kill()
        rad.wait()
        for _ in range(200):
            try:
                with open(f"/proc/{png}/stat") as f:
                    if f.read().split(")")[-1].split()[0] == "Z":
                        break
            except FileNotFoundError:
                break
            time.sleep(0.01)
        else:
            os.kill(png, signal.SIGKILL)
            self.fail("zopra-png je nadživio zopra-cli")


    def test_nic_se_ne_preskace_bez_rijeci(self):
        """Every line the loader skips is named with its line, a flood of them cut after 20 of a
        kind; a value with no safe default refuses the project; catalogue lines alike, a
        repeated mesh name and a UTF-16 catalogue named as such."""
        put = os.path.join(self.mapa, "p.zpr")
        with open(put, "wb") as f:
            f.write(b"[Geometrija]\r\nLx=5\r\n" + b"".join(b"Kljuc%d=1\r\n" % i for i in range(1000))
                    + b"[Geometrja]\r\nLy=7\r\n")
        r = pokreni(put, "--json")
        self.assertEqual(r.returncode, 0, r.stderr)
        redovi = r.stderr.decode().splitlines()
        self.assertEqual(len(redovi), 22, redovi[:3])
        self.assertEqual(redovi[0], f'{put}: Redak 3 ("Kljuc0=1"): ključ nije poznat i preskočen je.')
        self.assertEqual(redovi[20], f"{put}: … i još 980 takvih napomena.")
        self.assertEqual(redovi[21], f'{put}: Redak 1003 ("[Geometrja]"): odjeljak nije poznat pa su '
                         "njegovi ključevi preskočeni.")
        for tekst, poruka in (
                (b"[Materijal]\r\nIzlozenost=XS 3\r\n",
                 'Ključ Izlozenost u odjeljku [Materijal]: razred izloženosti "XS 3" nije poznat'),
                (b"[Rub2]\r\nTip=3\r\n", "Ključ Tip u odjeljku [Rub2]: vrijednost 3 nije vrsta oslonca")):
            with self.subTest(tekst=tekst):
                with open(put, "wb") as f:
                    f.write(tekst)
                r = pokreni(put, "--json")
                self.assertEqual((r.returncode, r.stdout), (2, b""))
                self.assertIn(poruka, r.stderr.decode())
        katalog = os.path.join(self.mapa, "k.txt")
        for bajtovi, napomena in (
                (b"Q-1;5;150;5;150\r\nQ-1;8;150;8;150\r\n" + b"X;1\r\n" * 50,
                 ["Katalog mreža, redak 2 (Q-1): oznaka se ponavlja (vrijedi prvi redak s njom) - "
                  "redak je preskočen."] +
                 [f"Katalog mreža, redak {i} (X): redak ima manje od pet polja - redak je preskočen."
                  for i in range(3, 23)] + ["… i još 30 takvih napomena."]),
                ("Q-1;5;150;5;150\r\n".encode("utf-16"),
                 ["Katalog mreža zapisan je u kodiranju UTF-16 i nije pročitan; spremite ga kao "
                  "UTF-8 ili Windows-1250."])):
            with self.subTest(katalog=bajtovi[:8]):
                with open(katalog, "wb") as f:
                    f.write(bajtovi)
                r = pokreni("--json", "--mreze", katalog)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertEqual(r.stderr.decode().splitlines()[:len(napomena)], napomena)


    @unittest.skipUnless(os.path.exists(os.path.join(os.path.dirname(CLI), "zopra-png")),
                         "zopra-png is not built beside zopra-cli")
    def test_poruka_crtaca_imenuje_izlaz(self):
        """The renderer's message names the output, never the temporary it was given."""
        self.assertEqual(pokreni("--izlaz", self.izlaz).returncode, 0)
        privremena = os.path.join(self.mapa, "nema", ".momenti.png.123.tmp")
        r = subprocess.run([os.path.join(os.path.dirname(CLI), "zopra-png"), "2",
                            os.path.join(self.izlaz, "momenti.emf"), privremena],
                           capture_output=True, timeout=60)
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stderr.decode(), f'Datoteku "{self.mapa}/nema/momenti.png" nije moguće '
                         "spremiti: mapa ne postoji.\n")


    def test_pad_kata_na_svakom_koraku(self):
        """A floor run dies at each step of its commits (slabs' and the summary's); by the end of
        the next run the summary and the folders agree, and nothing of ours is left over."""
        kat = self.kat(("a", 4), ("b", 4.5), ("c", 5))
        self.assertEqual(pokreni(kat, "--izlaz", self.izlaz).returncode, 0)
        pocetno = os.path.join(self.mapa, "pocetno")
        shutil.copytree(self.izlaz, pocetno)
        self.kat(("b", 30), ("c", 5.5))
        koraka = 0
        for korak in range(1, 80):
            with self.subTest(korak=korak):
                shutil.rmtree(self.izlaz)
                shutil.copytree(pocetno, self.izlaz)
                r = pokreni(kat, "--izlaz", self.izlaz, okolina={"ZOPRA_TEST_PAD": str(korak)})
                if r.returncode != -signal.SIGKILL:
                    self.assertEqual(r.returncode, 2, r.stderr)
                    break
                koraka = korak
                r = pokreni(kat, "--izlaz", self.izlaz)
                self.assertEqual(r.returncode, 2, r.stderr)
                zopre = self.zopre()["Zopre"]
                self.assertEqual([z["Mapa"] for z in zopre], ["a", None, "c"])
                self.assertEqual(sorted(os.listdir(self.izlaz)), ["a", "c", "pregled.csv", "pregled.json"])
                for z in zopre[0::2]:
                    mapa = os.path.join(self.izlaz, z["Mapa"])
                    self.assertEqual([i for i in os.listdir(mapa) if i.startswith(".")], [])
                    with open(os.path.join(mapa, "rezultat.json"), "rb") as f:
                        ulaz = json.loads(f.read())["Ulaz"]
                    self.assertEqual((ulaz["Naziv"], ulaz["Lx"]), (z["Naziv"], z["Lx"]))
        self.assertGreater(koraka, 40)


if __name__ == "__main__":
    unittest.main(verbosity=1)
