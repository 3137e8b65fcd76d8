#!/usr/bin/env python3
"""Start-up and the largest model of zopra-cli, measured as whole processes.

1. The default slab with every output (JSON, text, RTF, EMF pictures, the plan's DXF, IFC)
   against a C++ hello-world built by the same compiler, started the same way, in turns
   A B A B ...: the median wall time of each and the median of the pair ratios (goal: at most
   2). Then the same with the result printed as JSON and no file written: start-up and
   calculation alone.
2. The largest valid mesh sheet layout (projekti/najveci_raspored.zpr): wall time, the IFC's
   size and the peak memory of the whole run (goal: under 60 MB).

    bench/pokretanje.py [build/app/zopra-cli] [-n RUNS]
"""
import argparse
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

OVDJE = os.path.dirname(os.path.abspath(__file__))
POZDRAV = '#include <cstdio>\nint main() { std::puts("Pozdrav"); return 0; }\n'


def sat(naredba):
    """Wall seconds of one run; its output is thrown away."""
    pocetak = time.perf_counter()
    r = subprocess.run(naredba, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    trajanje = time.perf_counter() - pocetak
    if r.returncode != 0:
        sys.exit(f"{naredba[0]} je završio s kodom {r.returncode}: {r.stderr.decode()}")
    return trajanje


def najveca_memorija(naredba):
    """Wall seconds and the peak resident memory [MB] of one run in a child of its own."""
    kod = ("import resource,subprocess,sys,time;p=time.perf_counter();"
           "r=subprocess.run(sys.argv[1:],stdout=subprocess.DEVNULL);"
           "t=time.perf_counter()-p;"
           "print(r.returncode,t,resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)")
    izlaz = subprocess.run([sys.executable, "-c", kod, *naredba], capture_output=True, check=True)
    povrat, trajanje, kb = izlaz.stdout.split()
    if povrat != b"0":
        sys.exit(f"{naredba[0]} je završio s kodom {povrat.decode()}")
    return float(trajanje), int(kb) / 1024


def uparen(a, b, n, opis):
    """Runs a and b in turns A B A B ...; prints both medians and the median of the pair ratios."""
    for _ in range(2):  # warm-up: caches, the output folder
        sat(a), sat(b)
    a_vremena, b_vremena, omjeri = [], [], []
    for _ in range(n):
        ta, tb = sat(a), sat(b)
        a_vremena.append(ta), b_vremena.append(tb), omjeri.append(ta / tb)
    med = statistics.median
    print(f"{opis}: medijan {med(a_vremena) * 1000:.2f} ms "
          f"(min {min(a_vremena) * 1000:.2f}, max {max(a_vremena) * 1000:.2f})")
    print(f"  hello-world: medijan {med(b_vremena) * 1000:.2f} ms "
          f"(min {min(b_vremena) * 1000:.2f}, max {max(b_vremena) * 1000:.2f})")
    print(f"  omjer po parovima: medijan {med(omjeri):.2f} "
          f"(min {min(omjeri):.2f}, max {max(omjeri):.2f}); cilj <= 2")


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    a.add_argument("cli", nargs="?", default=os.path.join(OVDJE, "..", "build", "app", "zopra-cli"))
    a.add_argument("-n", type=int, default=30, help="counted runs of each (default 30)")
    o = a.parse_args()
    with tempfile.TemporaryDirectory() as mapa:
        izvor = os.path.join(mapa, "pozdrav.cpp")
        pozdrav = os.path.join(mapa, "pozdrav")
        with open(izvor, "w") as f:
            f.write(POZDRAV)
        subprocess.run([os.environ.get("CXX", "c++"), "-O2", izvor, "-o", pozdrav], check=True)
        svi_izlazi = [o.cli, "--izlaz", os.path.join(mapa, "izlaz")]
        uparen(svi_izlazi, [pozdrav], o.n, "zadana zopra, svi izlazi")
        # The floor under the goal: the same start and calculation, the result printed as JSON
        # instead of written to files.
        uparen([o.cli, "--json"], [pozdrav], o.n, "zadana zopra, samo proračun (--json)")

        velika = os.path.join(mapa, "velika")
        projekt = os.path.join(OVDJE, "projekti", "najveci_raspored.zpr")
        trajanje, mb = najveca_memorija([o.cli, projekt, "--izlaz", velika])
        ifc = os.path.getsize(os.path.join(velika, "zopra.ifc")) / 1e6
        print(f"najveći raspored listova, svi izlazi: {trajanje * 1000:.0f} ms, IFC {ifc:.1f} MB, "
              f"najveća memorija {mb:.1f} MB (cilj < 60)")


if __name__ == "__main__":
    main()
