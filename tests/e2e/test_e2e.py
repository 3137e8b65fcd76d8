"""End to end: a table of slabs written as project files, calculated by zopra-cli, and every output
opened by a program we did not write (ezdxf, web-ifc, emf2svg, LibreOffice) plus a STEP structure
check of the IFC that web-ifc would forgive.

Usage: test_e2e.py ZOPRA-CLI. With ZOPRA_E2E_MAPA set the outputs stay in that folder.
"""
import collections
import concurrent.futures
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import citaci  # noqa: E402
import step_ifc  # noqa: E402
from projekt import (SLOBODNO, UPETO, kontinuirano, ocekivani_json, razlike,  # noqa: E402
                     tekst_projekta, ulaz)

CLI = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else "zopra-cli"

S, U, K = SLOBODNO, UPETO, kontinuirano
OBLIK_JAHAC = 3
# Pictures of the report: the static system, the moments and the reinforcement plan.
SLIKA_U_IZVJESTAJU = 3
# Outputs every calculated slab must have. Every *.emf and *.dxf present is read whatever its
# name; listing a file here makes its absence a fault.
IZLAZI = ("rezultat.json", "izvjestaj.txt", "izvjestaj.rtf", "zopra.ifc",
          "staticki_sustav.emf", "momenti.emf", "nacrt_armature.emf", "nacrt_armature.dxf")

Slucaj = collections.namedtuple("Slucaj", "ime ulaz jedan_smjer greska", defaults=(None, None))

# The three reinforcement kinds (0 bars, 1 meshes, 2 meshes + bars) each with one-way and two-way
# slabs and each with simply supported, clamped and continuous edges, every pair of the three
# covered; the smallest and the largest geometry; a slab that fails its checks and one that
# fails validation. One-way: the longer span more than twice the shorter.
ZOPRE = [
    Slucaj("sipke_1smjer_slobodno",
           ulaz(Naziv="POZ 201 šipke č", Lx=3.0, Ly=7.5), True),
    Slucaj("sipke_2smjera_upeto",
           ulaz(Naziv="POZ 202 šipke ć", Lx=5.0, Ly=6.0, Rub=[U, U, U, U], Pozar="REI 90",
                NegorivaObloga=25.0), False),
    Slucaj("sipke_1smjer_kontinuirano",
           ulaz(Naziv="POZ 203 šipke đ", Lx=3.5, Ly=8.0, Rub=[K(4.0), K(3.5), S, S]), True),
    Slucaj("mreze_2smjera_slobodno",
           ulaz(Naziv="POZ 204 mreže š", TipArmature=1), False),
    Slucaj("mreze_1smjer_upeto",
           ulaz(Naziv="POZ 205 mreže ž", Lx=3.0, Ly=7.0, TipArmature=1, Rub=[U, U, S, S]), True),
    Slucaj("mreze_2smjera_kontinuirano",
           ulaz(Naziv="POZ 206 mreže Č", Lx=5.0, Ly=5.5, TipArmature=1,
                Rub=[K(5.0), K(4.0), K(5.5), K(6.0)]), False),
    Slucaj("mreze_sipke_2smjera_slobodno",
           ulaz(Naziv="POZ 207 mreže + šipke", Lx=6.0, Ly=7.0, h=0.22, TipArmature=2), False),
    Slucaj("mreze_sipke_1smjer_upeto",
           ulaz(Naziv="POZ 208 mreže + šipke Ž", Lx=2.5, Ly=6.0, TipArmature=2,
                Rub=[U, U, U, U]), True),
    Slucaj("mreze_sipke_1smjer_kontinuirano",
           ulaz(Naziv="POZ 209 mreže + šipke Đ", Lx=7.0, Ly=3.0, TipArmature=2,
                Rub=[S, S, K(3.0), K(3.2)]), True),
    # Every kind of edge on one two-way slab, bars without structural top bars, exposure XD3
    # and no partitions.
    Slucaj("sipke_mjesoviti_rubovi",
           ulaz(Naziv="POZ 210 mješoviti rubovi", Lx=5.4, Ly=6.3, Konstruktivna=False,
                Rub=[K(4.2), U, S, K(6.0)], Beton="C30/37", RazredIzlozenosti=7,
                PregradniZidovi=False), False),
    Slucaj("najmanja",
           ulaz(Naziv="POZ 211 najmanja", Lx=0.5, Ly=0.5, h=0.08, t=0.0, cnom=10.0,
                TipArmature=1, MrezaL=1.0, MrezaB=0.5, Preklop=0.05), False),
    Slucaj("najveca",
           ulaz(Naziv="POZ 212 najveća", Lx=20.0, Ly=20.0, h=1.0, t=10.0, cnom=80.0,
                TipArmature=2, Rub=[K(20.0), K(20.0), U, S]), False),
    Slucaj("ne_zadovoljava",
           ulaz(Naziv="POZ 213 pretanka", Lx=7.0, Ly=7.5, h=0.10, q=20.0), False),
    Slucaj("neispravna", ulaz(Naziv="POZ 214", Lx=20.5),
           greska="Raspon Lx mora biti između 0,5 i 20 m."),
]

Izvrsenje = collections.namedtuple("Izvrsenje", "slucaj mapa izlaz kod stdout stderr")
IZVRSENJA = {}  # slab name -> Izvrsenje
DOCX = {}  # RTF path -> DOCX path (None when LibreOffice wrote nothing)
WEB_IFC = {}  # IFC path -> facts of citaj.js
RAZLOG_DOCX = None
_mapa = None


def konacni(v):
    if isinstance(v, float):
        return math.isfinite(v)
    if isinstance(v, dict):
        return all(konacni(x) for x in v.values())
    if isinstance(v, list):
        return all(konacni(x) for x in v)
    return True


def pokreni_slucaj(s, korijen):
    mapa = os.path.join(korijen, s.ime)
    os.makedirs(mapa, exist_ok=True)
    projekt = os.path.join(mapa, s.ime + ".zpr")
    with open(projekt, "wb") as f:
        f.write(tekst_projekta(s.ulaz))
    izlaz = os.path.join(mapa, "izlaz")
    # An empty configuration folder: a catalogue of the user running the tests stays out.
    okolina = dict(os.environ, XDG_CONFIG_HOME=os.path.join(korijen, "konfiguracija"))
    r = subprocess.run([CLI, projekt, "--json", "--izlaz", izlaz], capture_output=True,
                       timeout=600, env=okolina)
    return Izvrsenje(s, mapa, izlaz, r.returncode, r.stdout.decode("utf-8", "replace"),
                     r.stderr.decode("utf-8", "replace"))


def izracunate():
    return [i for i in IZVRSENJA.values() if i.slucaj.greska is None]


def datoteke(izvrsenje, nastavak):
    if not os.path.isdir(izvrsenje.izlaz):
        return []
    return sorted(os.path.join(izvrsenje.izlaz, d) for d in os.listdir(izvrsenje.izlaz)
                  if d.endswith(nastavak))


def setUpModule():
    global _mapa, RAZLOG_DOCX
    korijen = os.environ.get("ZOPRA_E2E_MAPA")
    if korijen:
        shutil.rmtree(korijen, ignore_errors=True)
        os.makedirs(korijen)
    else:
        _mapa = tempfile.TemporaryDirectory(prefix="zopra-e2e-")
        korijen = _mapa.name
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as radnici:
        for i in radnici.map(lambda s: pokreni_slucaj(s, korijen), ZOPRE):
            IZVRSENJA[i.slucaj.ime] = i
    # The two slow readers, each started once for all files, side by side.
    ifc = [p for i in izracunate() for p in datoteke(i, ".ifc")]
    rtf = [p for i in izracunate() for p in datoteke(i, ".rtf")]
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as radnici:
        web_ifc = radnici.submit(citaci.ifc_web_ifc, ifc)
        docx = radnici.submit(citaci.rtf_u_docx, rtf, os.path.join(korijen, "docx"))
        WEB_IFC.update(web_ifc.result() or {})
        if docx.result() is None:
            RAZLOG_DOCX = "LibreOffice nije instaliran"
        else:
            DOCX.update(docx.result())


def tearDownModule():
    if _mapa is not None:
        _mapa.cleanup()


class KrajDoKraja(unittest.TestCase):
    def test_svaka_ispravna_zopra_daje_sve_izlaze(self):
        for i in izracunate():
            with self.subTest(i.slucaj.ime):
                self.assertEqual(i.kod, 0, i.stderr)
                self.assertEqual(i.stderr, "")
                for ime in IZLAZI:
                    put = os.path.join(i.izlaz, ime)
                    self.assertTrue(os.path.exists(put) and os.path.getsize(put) > 0, ime)

    def test_neispravna_zopra_daje_poruku_i_nista_ne_pise(self):
        for i in IZVRSENJA.values():
            if i.slucaj.greska is None:
                continue
            with self.subTest(i.slucaj.ime):
                self.assertEqual(i.kod, 2)
                self.assertEqual(i.stderr, i.slucaj.greska + "\n")
                self.assertEqual(i.stdout, "")
                self.assertFalse(os.path.exists(i.izlaz))

    def test_projekt_se_cita_kako_je_napisan(self):
        for i in izracunate():
            with self.subTest(i.slucaj.ime):
                # --json prints the input and the result first, then the files written are named.
                ispis, _ = json.JSONDecoder().raw_decode(i.stdout)
                self.assertEqual(razlike(ocekivani_json(i.slucaj.ulaz), ispis["Ulaz"]), [])
                with open(os.path.join(i.izlaz, "rezultat.json"), encoding="utf-8") as f:
                    self.assertEqual(json.load(f), ispis)

    def test_rezultat_konacan_i_smjer_nosivosti_kao_u_tablici(self):
        for i in izracunate():
            with self.subTest(i.slucaj.ime):
                with open(os.path.join(i.izlaz, "rezultat.json"), encoding="utf-8") as f:
                    d = json.load(f)
                self.assertTrue(konacni(d))
                self.assertEqual(d["Rezultat"]["JedanSmjer"], i.slucaj.jedan_smjer)
                # A one-way slab's ends are designed from the plate over at least Lmin/2.
                zona = d["Rezultat"]["KrajnjaZona"]
                if i.slucaj.jedan_smjer:
                    self.assertGreaterEqual(zona, d["Rezultat"]["Lmin"] / 2 - 1e-9)
                    self.assertLessEqual(zona, d["Rezultat"]["Lmax"] / 2 + 1e-9)
                else:
                    self.assertEqual(zona, 0)
                with open(os.path.join(i.izlaz, "izvjestaj.txt"), encoding="utf-8") as f:
                    tekst = f.read()
                self.assertIn("8. ZAKLJUČAK", tekst)
                for los in ("nan", "inf", "NaN", "Inf"):
                    self.assertNotIn(" " + los, tekst)
        ne = IZVRSENJA["ne_zadovoljava"]
        with open(os.path.join(ne.izlaz, "rezultat.json"), encoding="utf-8") as f:
            self.assertFalse(json.load(f)["Rezultat"]["Zadovoljava"])
        self.assertIn("NE ZADOVOLJAVA", ne.stdout.splitlines()[-1])

    def test_dxf_otvara_ezdxf_bez_gresaka_revizije(self):
        svi = [p for i in izracunate() for p in datoteke(i, ".dxf")]
        if not svi:
            self.skipTest("zopra-cli ne piše DXF")
        for put in svi:
            with self.subTest(os.path.relpath(put, os.path.dirname(os.path.dirname(put)))):
                revizija = citaci.dxf_revizija(put)
                if revizija is None:
                    self.skipTest("ezdxf nije instaliran")
                greske, popravci, entiteta = revizija
                self.assertEqual(greske, [])
                self.assertEqual(popravci, [])
                self.assertGreater(entiteta, 0)

    def test_ifc_cita_web_ifc_sa_svim_sipkama_i_listovima(self):
        if not WEB_IFC:
            self.skipTest("web-ifc nije instaliran")
        for i in izracunate():
            with self.subTest(i.slucaj.ime):
                with open(os.path.join(i.izlaz, "rezultat.json"), encoding="utf-8") as f:
                    rez = json.load(f)["Rezultat"]
                c = WEB_IFC[os.path.join(i.izlaz, "zopra.ifc")]
                self.assertEqual(c["Shema"], "IFC2X3")
                sipki = collections.Counter()
                for p in rez["Pozicije"]:
                    komada = p["Komada"]
                    if p["Oblik"] == OBLIK_JAHAC:
                        # The chairs of a position are the points given its number; the schedule
                        # counts exactly those.
                        komada = rez["JahaciPozicije"].count(p["Broj"])
                        self.assertEqual(komada, p["Komada"])
                    sipki[str(p["Broj"])] += komada
                # Tags carry the slab's mark before the position's: "POZ 101-3".
                self.assertEqual(collections.Counter(t.rsplit("-", 1)[-1] for t in c["Sipka"]),
                                 +sipki)
                self.assertEqual(c["Broj"]["IFCREINFORCINGBAR"], sum(sipki.values()))
                self.assertEqual(c["Broj"]["IFCREINFORCINGMESH"], len(rez["Listovi"]))
                self.assertEqual(c["Broj"]["IFCSLAB"], 1)
                # Every bar, every sheet and the slab itself become geometry.
                self.assertEqual(c["ProizvodaSGeometrijom"],
                                 sum(sipki.values()) + len(rez["Listovi"]) + 1)

    def test_ifc_struktura_step(self):
        for i in izracunate():
            with self.subTest(i.slucaj.ime):
                with open(os.path.join(i.izlaz, "zopra.ifc"), "rb") as f:
                    self.assertEqual(step_ifc.greske_datoteke(f.read())[:20], [])

    def test_emf_crta_emf2svg(self):
        for i in izracunate():
            for put in datoteke(i, ".emf"):
                with self.subTest(f"{i.slucaj.ime}/{os.path.basename(put)}"):
                    with open(put, "rb") as f:
                        zapisi = collections.Counter(citaci.emf_zapisi(f.read()))
                    svg = citaci.emf_u_svg(put, put[:-4] + ".svg")
                    if svg is None:
                        self.skipTest("emf2svg nije instaliran")
                    self.assertGreater(zapisi[citaci.EMR_EXTTEXTOUTW], 0)
                    self.assertEqual(svg["text"], zapisi[citaci.EMR_EXTTEXTOUTW])
                    self.assertEqual(svg["ellipse"], zapisi[citaci.EMR_ELLIPSE])
                    self.assertEqual(svg["path"], zapisi[citaci.EMR_LINETO] +
                                     zapisi[citaci.EMR_POLYGON] + zapisi[citaci.EMR_POLYLINE])

    def test_rtf_cita_libreoffice_i_sprema_docx(self):
        if RAZLOG_DOCX:
            self.skipTest(RAZLOG_DOCX)
        for i in izracunate():
            with self.subTest(i.slucaj.ime):
                rtf = os.path.join(i.izlaz, "izvjestaj.rtf")
                self.assertIsNotNone(DOCX.get(rtf), "LibreOffice nije napisao DOCX")
                tekst, slika = citaci.docx_sadrzaj(DOCX[rtf])
                with open(rtf, "rb") as f:
                    u_rtf = citaci.rtf_slika(f.read())
                self.assertEqual(u_rtf, SLIKA_U_IZVJESTAJU)
                self.assertEqual(slika, u_rtf)
                self.assertIn(i.slucaj.ulaz["Naziv"], tekst)
                self.assertIn("1. ULAZNI PODACI", tekst)
                self.assertIn("8. ZAKLJUČAK", tekst)
                self.assertIn("Ø", tekst)
                self.assertNotIn("%%c", tekst)


if __name__ == "__main__":
    unittest.main(verbosity=2)
