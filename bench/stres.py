#!/usr/bin/python3
"""The largest outputs valid input can produce, made by zopra-cli and opened by the readers of the
end-to-end suite: time and peak memory of zopra-cli (/usr/bin/time -v), the size of every output,
and whether web-ifc, the STEP check, ezdxf and emf2svg accept them.

Usage: bench/stres.py ZOPRA-CLI [FOLDER]   (the outputs stay in FOLDER, default ./stres)
"""
import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import citaci  # noqa: E402
import step_ifc  # noqa: E402
from projekt import UPETO, kontinuirano, tekst_projekta, ulaz  # noqa: E402

K20 = kontinuirano(20.0)
STRES = [
    # 1,0 x 0,5 m sheets lapped by half their width (the largest lap allowed) over 20 x 20 m, top
    # strips over four continuous edges: the most sheet pieces.
    ("najgusci_listovi", ulaz(Naziv="Najgušći listovi", Lx=20.0, Ly=20.0, h=0.5, t=0.0,
                              Rub=[K20] * 4, TipArmature=1, MrezaL=1.0, MrezaB=0.5,
                              Preklop=0.25, Jahaci=16.0)),
    # The thinnest bars at their closest spacing over four continuous edges with 20 m neighbours,
    # 16 chairs per m2 under the top bars: the most bars and the most chairs.
    ("najvise_sipki_i_jahaca", ulaz(Naziv="Najviše šipki i jahača", Lx=20.0, Ly=20.0, h=0.3,
                                    t=0.0, q=10.0, FiMin=6, FiMax=6, Rub=[K20] * 4,
                                    TipArmature=0, Jahaci=16.0)),
    # Every top position different (two continuous and two clamped edges), 6 mm bars under a
    # heavy load: the longest bar schedule.
    ("najduzi_iskaz_sipki", ulaz(Naziv="Najduži iskaz šipki", Lx=20.0, Ly=19.0, h=0.8, t=0.0,
                                 q=60.0, FiMin=6, FiMax=6, FiU=6, Rub=[K20, UPETO, K20, UPETO],
                                 TipArmature=0, Jahaci=16.0)),
]


def mjeri(cli, projekt, izlaz):
    """Runs zopra-cli under /usr/bin/time -v: (exit code, seconds, peak RSS in MB)."""
    r = subprocess.run(["/usr/bin/time", "-v", cli, projekt, "--izlaz", izlaz],
                       capture_output=True, timeout=3600)
    rss = re.search(rb"Maximum resident set size \(kbytes\): (\d+)", r.stderr)
    zid = re.search(rb"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): ([\d:.]+)", r.stderr)
    sekunde = 0.0
    for dio in zid.group(1).decode().split(":"):
        sekunde = 60 * sekunde + float(dio)
    return r.returncode, sekunde, int(rss.group(1)) / 1024


def citaj(izlaz):
    """What the readers say of each output, as short texts."""
    nalazi = []
    for ime in sorted(os.listdir(izlaz)):
        put = os.path.join(izlaz, ime)
        t0 = time.monotonic()
        if ime.endswith(".ifc"):
            with open(put, "rb") as f:
                greske = step_ifc.greske_datoteke(f.read())
            c = (citaci.ifc_web_ifc([put]) or {}).get(put)
            opis = f"STEP {len(greske)} grešaka"
            if c:
                opis += (f", web-ifc: {c['Broj']['IFCREINFORCINGBAR']} šipki, "
                         f"{c['Broj']['IFCREINFORCINGMESH']} listova, "
                         f"{c['ProizvodaSGeometrijom']} s geometrijom")
        elif ime.endswith(".dxf"):
            r = citaci.dxf_revizija(put)
            opis = r and f"ezdxf: {len(r[0])} grešaka, {len(r[1])} popravaka, {r[2]} entiteta"
        elif ime.endswith(".emf"):
            with open(put, "rb") as f:
                zapisa = len(citaci.emf_zapisi(f.read()))
            svg = citaci.emf_u_svg(put, put[:-4] + ".svg")
            opis = f"{zapisa} zapisa, emf2svg: {svg}"
        else:
            continue
        nalazi.append(f"    {ime}: {opis} ({time.monotonic() - t0:.1f} s)")
    return nalazi


def main():
    cli = os.path.abspath(sys.argv[1])
    korijen = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "stres")
    os.makedirs(korijen, exist_ok=True)
    okolina_prazna = os.path.join(korijen, "konfiguracija")
    os.environ["XDG_CONFIG_HOME"] = okolina_prazna
    rtf = []
    for ime, u in STRES:
        projekt = os.path.join(korijen, ime + ".zpr")
        with open(projekt, "wb") as f:
            f.write(tekst_projekta(u))
        izlaz = os.path.join(korijen, ime)
        kod, sekunde, rss = mjeri(cli, projekt, izlaz)
        print(f"{ime}: izlaz {kod}, {sekunde:.1f} s, najviše {rss:.0f} MB")
        if kod != 0:
            continue
        with open(os.path.join(izlaz, "rezultat.json"), encoding="utf-8") as f:
            rez = json.load(f)["Rezultat"]
        sipki = sum(p["Komada"] for p in rez["Pozicije"] if p["Oblik"] != 3)
        print(f"    {len(rez['Pozicije'])} pozicija, {sipki} šipki, "
              f"{len(rez['JahaciTocke'])} jahača, {len(rez['Listovi'])} listova")
        for d in sorted(os.listdir(izlaz)):
            print(f"    {d}: {os.path.getsize(os.path.join(izlaz, d)) / 1e6:.2f} MB")
        print("\n".join(citaj(izlaz)))
        rtf.append(os.path.join(izlaz, "izvjestaj.rtf"))
    t0 = time.monotonic()
    docx = citaci.rtf_u_docx(rtf, os.path.join(korijen, "docx"))
    if docx:
        for put, d in docx.items():
            opis = "nije pretvoren" if d is None else "%d slika" % citaci.docx_sadrzaj(d)[1]
            print(f"LibreOffice {os.path.relpath(put, korijen)}: {opis}")
        print(f"LibreOffice: {time.monotonic() - t0:.1f} s za {len(rtf)} izvještaja")


if __name__ == "__main__":
    main()
