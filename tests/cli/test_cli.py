"""zopra-cli as a user runs it: JSON of the default slab, validation messages, catalogue, outputs."""
import json
import math
import os
import subprocess
import sys
import tempfile
import unittest

CLI = sys.argv.pop(1) if len(sys.argv) > 1 else "zopra-cli"


def pokreni(*argumenti, mapa=None):
    return subprocess.run([CLI, *argumenti], capture_output=True, cwd=mapa, timeout=120)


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
            f.write(b"# samo jedna\r\nQ-999;10;100;10;100\r\n")
        put = self.projekt("[Armatura]\r\nTip=1\r\n")
        d = json.loads(pokreni(put, "--json", "--mreze", katalog).stdout)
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


if __name__ == "__main__":
    unittest.main(verbosity=1)
