"""zopra-cli as a user runs it: JSON of the default slab, validation messages, catalogue, outputs."""
import json
import math
import os
import random
import resource
import shutil
import subprocess
import sys
import tempfile
import unittest

CLI = sys.argv.pop(1) if len(sys.argv) > 1 else "zopra-cli"


def pokreni(*argumenti, mapa=None, preexec_fn=None):
    return subprocess.run([CLI, *argumenti], capture_output=True, cwd=mapa, timeout=120,
                          preexec_fn=preexec_fn)


NIJE_PROJEKT = "Datoteka \"{}\" nije projekt zopre: u njoj nema nijednog odjeljka s ključem projekta.\n"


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
        self.assertEqual(u["Rub"], [{"TipRuba": 0, "LSusjed": 0.0}] * 4)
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
            ";30,00;6,00;0,180;Šipke;neispravan ulaz;;Raspon Lx mora biti između 0,5 i 20 m."))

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
            ("/dev/zero", "Datoteka \"{}\" je veća od 1 MiB i nije učitana.\n"),
        ]
        with open(slucajevi[1][0], "wb") as f:
            f.write(slucajni)
        for put, poruka in slucajevi:
            with self.subTest(put=os.path.basename(put)):
                r = pokreni(put, "--json")
                self.assertEqual(r.returncode, 2)
                self.assertEqual(r.stderr.decode("utf-8"), poruka.format(put))
                self.assertEqual(r.stdout, b"")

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


if __name__ == "__main__":
    unittest.main(verbosity=1)
