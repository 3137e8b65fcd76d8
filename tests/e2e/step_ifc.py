"""A structure check of an IFC2X3 or IFC4 clear-text file (ISO 10303-21) that web-ifc does not make:
instances numbered #1, #2, ... without gaps, every #reference to an instance of the file, each
entity with the attribute count its schema gives it, GlobalIds well-formed and unique, and
the file pure ASCII.

Usage as a program: step_ifc.py FILE.ifc ... prints the faults, exit code 1 when there are any.
"""
import re
import sys

# Attribute count of every entity type we write, inherited attributes included (IFC2X3 TC1).
# A type missing here is a fault too: a new entity in the writer needs its row.
BROJ_ATRIBUTA = {
    "IFCPERSON": 8,
    "IFCORGANIZATION": 5,
    "IFCPERSONANDORGANIZATION": 3,
    "IFCAPPLICATION": 4,
    "IFCOWNERHISTORY": 8,
    "IFCSIUNIT": 4,
    "IFCUNITASSIGNMENT": 1,
    "IFCCARTESIANPOINT": 1,
    "IFCDIRECTION": 1,
    "IFCAXIS2PLACEMENT2D": 2,
    "IFCAXIS2PLACEMENT3D": 3,
    "IFCGEOMETRICREPRESENTATIONCONTEXT": 6,
    "IFCPROJECT": 9,
    "IFCLOCALPLACEMENT": 2,
    "IFCSITE": 14,
    "IFCBUILDING": 12,
    "IFCBUILDINGSTOREY": 10,
    "IFCRELAGGREGATES": 6,
    "IFCRECTANGLEPROFILEDEF": 5,
    "IFCEXTRUDEDAREASOLID": 4,
    "IFCSHAPEREPRESENTATION": 4,
    "IFCPRODUCTDEFINITIONSHAPE": 3,
    "IFCSLAB": 9,
    "IFCMATERIAL": 1,
    "IFCRELASSOCIATESMATERIAL": 6,
    "IFCPROPERTYSET": 5,
    "IFCPROPERTYSINGLEVALUE": 4,
    "IFCRELDEFINESBYPROPERTIES": 6,
    "IFCPOLYLINE": 1,
    "IFCSWEPTDISKSOLID": 5,
    "IFCREINFORCINGBAR": 14,
    "IFCREINFORCINGMESH": 17,
    "IFCRELCONTAINEDINSPATIALSTRUCTURE": 6,
    "IFCQUANTITYLENGTH": 4,
    "IFCQUANTITYAREA": 4,
    "IFCQUANTITYVOLUME": 4,
    "IFCELEMENTQUANTITY": 6,
    "IFCRELASSIGNSTOPRODUCT": 7,
}

# IFC4 (ADD2 TC1): the same entities where their attributes did not change, and those only IFC4
# has: the bar and mesh types, their relation, and the mapped bodies of the bars.
BROJ_ATRIBUTA_IFC4 = dict(
    BROJ_ATRIBUTA,
    IFCMATERIAL=3,
    IFCQUANTITYLENGTH=5,
    IFCQUANTITYAREA=5,
    IFCQUANTITYVOLUME=5,
    IFCREINFORCINGMESH=18,
    IFCREINFORCINGBARTYPE=16,
    IFCREINFORCINGMESHTYPE=20,
    IFCRELDEFINESBYTYPE=6,
    IFCREPRESENTATIONMAP=2,
    IFCMAPPEDITEM=2,
    IFCCARTESIANTRANSFORMATIONOPERATOR3D=5,
)

# Types derived from IfcRoot: their first attribute is the GlobalId.
KORIJENSKI = {
    "IFCPROJECT", "IFCSITE", "IFCBUILDING", "IFCBUILDINGSTOREY", "IFCRELAGGREGATES", "IFCSLAB",
    "IFCRELASSOCIATESMATERIAL", "IFCPROPERTYSET", "IFCRELDEFINESBYPROPERTIES",
    "IFCREINFORCINGBAR", "IFCREINFORCINGMESH", "IFCRELCONTAINEDINSPATIALSTRUCTURE",
    "IFCELEMENTQUANTITY", "IFCRELASSIGNSTOPRODUCT", "IFCREINFORCINGBARTYPE",
    "IFCREINFORCINGMESHTYPE", "IFCRELDEFINESBYTYPE",
}
GLOBALID = re.compile(r"'[0-3][0-9A-Za-z_$]{21}'")
INSTANCA = re.compile(r"#(\d+)=([A-Z0-9_]+)\((.*)\);")


def atributi(parametri):
    """The top-level attributes of a parameter list (without its outer brackets), as texts.

    Strings ('...' with '' for a quote) and nested lists or typed values are kept whole."""
    dijelovi, dubina, i, pocetak = [], 0, 0, 0
    while i < len(parametri):
        c = parametri[i]
        if c == "'":
            i += 1
            while i < len(parametri):
                if parametri[i] == "'":
                    if i + 1 < len(parametri) and parametri[i + 1] == "'":
                        i += 2
                        continue
                    break
                i += 1
            if i >= len(parametri):
                raise ValueError("nezatvoren niz znakova")
        elif c == "(":
            dubina += 1
        elif c == ")":
            dubina -= 1
            if dubina < 0:
                raise ValueError("višak zatvorene zagrade")
        elif c == "," and dubina == 0:
            dijelovi.append(parametri[pocetak:i])
            pocetak = i + 1
        i += 1
    if dubina != 0:
        raise ValueError("nezatvorena zagrada")
    dijelovi.append(parametri[pocetak:])
    return dijelovi


def reference(parametri):
    """Every #n outside string literals."""
    bez_nizova = re.sub(r"'(?:[^']|'')*'", "''", parametri)
    return [int(n) for n in re.findall(r"#(\d+)", bez_nizova)]


def greske_datoteke(bajtovi):
    """The faults of one file, as readable texts; an empty list for a sound file."""
    greske = []
    try:
        tekst = bajtovi.decode("ascii")
    except UnicodeDecodeError as e:
        return [f"znak izvan ASCII-ja na bajtu {e.start}"]
    if any(ord(c) < 32 and c not in "\r\n" for c in tekst):
        greske.append("kontrolni znak izvan kraja retka")
    redovi = tekst.split("\r\n")
    if redovi[-1] != "":
        greske.append("datoteka ne završava s CR LF")
    redovi = redovi[:-1]
    if "\n" in "".join(redovi):
        greske.append("redak završava samim LF")
    try:
        pocetak, kraj = redovi.index("DATA;"), redovi.index("END-ISO-10303-21;")
    except ValueError:
        return greske + ["nema odjeljka DATA ili završnog retka"]
    if redovi[0] != "ISO-10303-21;" or redovi[kraj - 1] != "ENDSEC;":
        greske.append("okvir datoteke nije ISO-10303-21")
    if "FILE_SCHEMA(('IFC4'));" in redovi[:pocetak]:
        broj_atributa = BROJ_ATRIBUTA_IFC4
    else:
        broj_atributa = BROJ_ATRIBUTA
        if "FILE_SCHEMA(('IFC2X3'));" not in redovi[:pocetak]:
            greske.append("shema nije IFC2X3 ni IFC4")

    instance = {}
    for red in redovi[pocetak + 1:kraj - 1]:
        m = INSTANCA.fullmatch(red)
        if not m:
            greske.append(f"redak nije instanca: {red[:80]}")
            continue
        if int(m.group(1)) in instance:
            greske.append(f"#{m.group(1)} je napisana dvaput")
        instance[int(m.group(1))] = (m.group(2), m.group(3))
    brojevi = list(instance)
    if brojevi != list(range(1, len(brojevi) + 1)):
        greske.append("instance nisu numerirane redom od #1 bez praznina")

    guidovi = {}
    for n, (tip, parametri) in instance.items():
        try:
            a = atributi(parametri)
        except ValueError as e:
            greske.append(f"#{n} {tip}: {e}")
            continue
        ocekivano = broj_atributa.get(tip)
        if ocekivano is None:
            greske.append(f"#{n}: tip {tip} nema broj atributa u tablici provjere")
        elif len(a) != ocekivano:
            greske.append(f"#{n} {tip}: {len(a)} atributa, shema traži {ocekivano}")
        for r in reference(parametri):
            if r not in instance:
                greske.append(f"#{n} {tip}: referenca #{r} ne postoji")
        if tip in KORIJENSKI:
            if not GLOBALID.fullmatch(a[0]):
                greske.append(f"#{n} {tip}: neispravan GlobalId {a[0]}")
            elif a[0] in guidovi:
                greske.append(f"#{n} {tip}: GlobalId {a[0]} već ima #{guidovi[a[0]]}")
            else:
                guidovi[a[0]] = n
    return greske


if __name__ == "__main__":
    ukupno = 0
    for put in sys.argv[1:]:
        with open(put, "rb") as f:
            for g in greske_datoteke(f.read()):
                print(f"{put}: {g}")
                ukupno += 1
    sys.exit(1 if ukupno else 0)
