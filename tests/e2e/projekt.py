"""The slab input as the end-to-end suite sees it: the defaults, the project file written by hand
(code page 1250, CR LF, the keys and decimals of the format) and the input zopra-cli must read
back from it, in the form of its JSON."""

# (section, key, field, how it is written): a number of decimals, "cijeli", "zastavica", "tekst"
# "izlozenost" (the class's name for its index) or "cement" (S, N, R for 0, 1, 2).
KLJUCEVI = [
    ("Opce", "Naziv", "Naziv", "tekst"),
    ("Geometrija", "Lx", "Lx", 3),
    ("Geometrija", "Ly", "Ly", 3),
    ("Geometrija", "h", "h", 3),
    ("Geometrija", "t", "t", 3),
    ("Geometrija", "cnom", "cnom", 1),
    # Rub1..Rub4 are written between Geometrija and Opterecenje (PROJEKT_RUBOVI).
    ("Opterecenje", "gDod", "gDod", 3),
    ("Opterecenje", "q", "q", 3),
    ("Opterecenje", "GamaBet", "GamaBet", 2),
    ("Opterecenje", "GamaG", "GamaG", 3),
    ("Opterecenje", "GamaQ", "GamaQ", 3),
    ("Opterecenje", "Psi2", "Psi2", 3),
    ("Materijal", "Beton", "Beton", "tekst"),
    ("Materijal", "fyk", "fyk", 1),
    ("Materijal", "AlfaCC", "AlfaCC", 3),
    ("Materijal", "Puzanje", "Puzanje", 3),
    ("Materijal", "wk", "wk", 3),
    ("Materijal", "Progib", "Progib", 0),
    ("Materijal", "PregradniZidovi", "PregradniZidovi", "zastavica"),
    ("Materijal", "Izlozenost", "RazredIzlozenosti", "izlozenost"),
    ("Materijal", "VlaznostRH", "VlaznostRH", 1),
    ("Materijal", "StarostOpterecenja", "StarostOpterecenja", 1),
    ("Materijal", "Skupljanje", "Skupljanje", 3),
    ("Materijal", "StarostPregrada", "StarostPregrada", 1),
    ("Materijal", "Cement", "RazredCementa", "cement"),
    ("Materijal", "SusenjeObaLica", "SusenjeObaLica", "zastavica"),
    ("Materijal", "PuzanjeUpisano", "PuzanjeUpisano", "zastavica"),
    ("Materijal", "SkupljanjeUpisano", "SkupljanjeUpisano", "zastavica"),
    ("Materijal", "Pozar", "Pozar", "tekst"),
    ("Materijal", "PozarOdvaja", "PozarOdvaja", "zastavica"),
    ("Materijal", "NegorivaObloga", "NegorivaObloga", 0),
    ("Armatura", "Tip", "TipArmature", "cijeli"),
    ("Armatura", "FiMin", "FiMin", "cijeli"),
    ("Armatura", "FiMax", "FiMax", "cijeli"),
    ("Armatura", "Konstruktivna", "Konstruktivna", "zastavica"),
    ("Armatura", "MrezaL", "MrezaL", 3),
    ("Armatura", "MrezaB", "MrezaB", 3),
    ("Armatura", "Preklop", "Preklop", 3),
    ("Armatura", "FiU", "FiU", "cijeli"),
    ("Armatura", "RazmakU", "RazmakU", 0),
    ("Armatura", "Jahaci", "Jahaci", 2),
    ("Armatura", "FiJahaca", "FiJahaca", "cijeli"),
    ("Armatura", "DuljinaSipke", "DuljinaSipke", 2),
]

# Edges as (TipRuba, LSusjed): simply supported, clamped into the support, continuous over a
# neighbouring field of the given span.
SLOBODNO = (0, 0.0)
UPETO = (1, 0.0)


def kontinuirano(l_susjed):
    return (1, float(l_susjed))


ZADANO = {
    "Naziv": "POZ 101 - Zopra", "Lx": 4.5, "Ly": 6.0, "h": 0.18, "t": 0.25, "cnom": 20.0,
    "Rub": [SLOBODNO] * 4, "gDod": 2.0, "q": 3.0, "GamaBet": 25.0, "GamaG": 1.35, "GamaQ": 1.5,
    "Psi2": 0.3, "Beton": "C25/30", "fyk": 500.0, "AlfaCC": 1.0, "Puzanje": 2.5, "wk": 0.3,
    "Progib": 250.0, "TipArmature": 0, "FiMin": 8, "FiMax": 14, "Konstruktivna": True,
    "MrezaL": 6.0, "MrezaB": 2.15, "Preklop": 0.3, "FiU": 8, "RazmakU": 150.0, "Jahaci": 4.0,
    "FiJahaca": 8, "PregradniZidovi": True, "RazredIzlozenosti": 1, "VlaznostRH": 50.0,
    "StarostOpterecenja": 28.0, "RazredCementa": 1, "SusenjeObaLica": True,
    "PuzanjeUpisano": False, "SkupljanjeUpisano": False, "Skupljanje": 0.5,
    "StarostPregrada": 60.0,
    "DuljinaSipke": 12.0,
    "Pozar": "bez zahtjeva", "PozarOdvaja": True, "NegorivaObloga": 0.0,
}

IZLOZENOSTI = ["X0", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3", "XF1",
               "XF2", "XF3", "XF4"]

FCK = {"C16/20": 16, "C20/25": 20, "C25/30": 25, "C30/37": 30, "C35/45": 35, "C40/50": 40,
       "C45/55": 45, "C50/60": 50, "C12/15": 12}


def ulaz(**izmjene):
    """The defaults with the given fields changed."""
    u = dict(ZADANO)
    for kljuc, v in izmjene.items():
        if kljuc not in u:
            raise KeyError(kljuc)
        u[kljuc] = v
    return u


def vrijednost(v, nacin):
    if nacin == "tekst":
        return v
    if nacin == "zastavica":
        return "1" if v else "0"
    if nacin == "izlozenost":
        return IZLOZENOSTI[v]
    if nacin == "cement":
        return "SNR"[v]
    if nacin == "cijeli":
        return str(int(v))
    return f"{v:.{nacin}f}"


def tekst_projekta(u):
    """The project file's bytes for the input u."""
    redovi, sekcija = [], None

    def zaglavlje(ime):
        if redovi:
            redovi.append("")
        redovi.append(f"[{ime}]")

    for s, kljuc, polje, nacin in KLJUCEVI:
        if s != sekcija:
            if s == "Opterecenje":
                for i, (tip, susjed) in enumerate(u["Rub"], start=1):
                    zaglavlje(f"Rub{i}")
                    redovi += [f"Tip={tip}", f"LSusjed={susjed:.3f}"]
            zaglavlje(s)
            sekcija = s
        redovi.append(f"{kljuc}={vrijednost(u[polje], nacin)}")
    return ("\r\n".join(redovi) + "\r\n").encode("cp1250")


def ocekivani_json(u):
    """The input as zopra-cli's JSON gives it back: fck follows from the class, edges as records."""
    j = {k: v for k, v in u.items() if k != "Rub"}
    j["Rub"] = [{"TipRuba": tip, "LSusjed": susjed} for tip, susjed in u["Rub"]]
    j["fck"] = float(FCK.get(u["Beton"].upper(), 25))
    # The title block's fields: the generated projects leave them out, so they read back empty.
    j["Projekt"] = {k: "" for k in ("Investitor", "Gradjevina", "Lokacija", "Projektant",
                                    "Kontrolirao", "BrojProjekta", "BrojNacrta", "Revizija",
                                    "Datum", "Tvrtka", "AdresaTvrtke", "Sadrzaj", "BrojZOP",
                                    "Faza", "List", "Listova", "Status", "Ovlastenje",
                                    "Odobrio")}
    j["Projekt"]["Izmjene"] = ["", "", "", ""]
    return j


def razlike(ocekivano, procitano):
    """Fields whose value read back differs from the one written (reals to 1e-9)."""
    r = []
    for k, v in ocekivano.items():
        w = procitano.get(k)
        if isinstance(v, float) and isinstance(w, (int, float)) and not isinstance(w, bool):
            if abs(v - w) > 1e-9:
                r.append(f"{k}: {v} != {w}")
        elif k == "Rub":
            for a, b in zip(v, w or []):
                if a["TipRuba"] != b["TipRuba"] or abs(a["LSusjed"] - b["LSusjed"]) > 1e-9:
                    r.append(f"Rub: {v} != {w}")
                    break
        elif v != w:
            r.append(f"{k}: {v!r} != {w!r}")
    extra = set(procitano) - set(ocekivano)
    if extra:
        r.append(f"polja koja nisu u projektu: {sorted(extra)}")
    return r
