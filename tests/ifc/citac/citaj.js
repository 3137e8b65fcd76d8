// Reads an IFC file with web-ifc (a reader we did not write) and prints, one fact a line with
// blank-separated fields: the schema, the number of instances per entity type, the names of the
// spatial chain, the slab and the materials, every bar and sheet with a few attributes, and how
// many products web-ifc turned into geometry. Given several files it reads them all with one
// start of web-ifc, each file's facts after a line "Datoteka <path>".
'use strict';
const fs = require('fs');
const WebIFC = require('web-ifc');

const Tipovi = [
  'IFCPROJECT', 'IFCSITE', 'IFCBUILDING', 'IFCBUILDINGSTOREY', 'IFCSLAB', 'IFCREINFORCINGBAR',
  'IFCREINFORCINGMESH', 'IFCMATERIAL', 'IFCRELASSOCIATESMATERIAL', 'IFCRELAGGREGATES',
  'IFCRELCONTAINEDINSPATIALSTRUCTURE', 'IFCPROPERTYSET', 'IFCPROPERTYSINGLEVALUE',
  'IFCSWEPTDISKSOLID', 'IFCEXTRUDEDAREASOLID', 'IFCLOCALPLACEMENT', 'IFCOWNERHISTORY',
  'IFCELEMENTQUANTITY', 'IFCRELASSIGNSTOPRODUCT', 'IFCREINFORCINGBARTYPE', 'IFCREINFORCINGMESHTYPE',
  'IFCRELDEFINESBYTYPE', 'IFCMAPPEDITEM',
];

const vrijednost = (a) => (a === null || a === undefined ? null : a.value !== undefined ? a.value : a);

const red = (...polja) => process.stdout.write(polja.join(' ') + '\n');

function citaj(api, datoteka, okviri) {
  const model = api.OpenModel(new Uint8Array(fs.readFileSync(datoteka)));
  const linije = (t) => {
    const ids = api.GetLineIDsWithType(model, WebIFC[t]);
    const sve = [];
    for (let i = 0; i < ids.size(); ++i) sve.push(api.GetLine(model, ids.get(i)));
    return sve;
  };
  red('Shema', api.GetModelSchema(model));
  red('Ukupno', api.GetAllLines(model).size());
  for (const t of Tipovi) red('Broj', t, linije(t).length);
  for (const t of ['IFCPROJECT', 'IFCSITE', 'IFCBUILDING', 'IFCBUILDINGSTOREY', 'IFCSLAB',
                   'IFCMATERIAL'])
    for (const l of linije(t)) red('Ime', t, vrijednost(l.Name));
  for (const l of linije('IFCREINFORCINGBAR'))
    red('Sipka', vrijednost(l.Tag), vrijednost(l.NominalDiameter), vrijednost(l.BarLength),
        vrijednost(l.BarRole));
  for (const l of linije('IFCREINFORCINGMESH'))
    red('Mreza', vrijednost(l.Tag), vrijednost(l.MeshLength), vrijednost(l.MeshWidth));
  for (const l of linije('IFCBUILDINGSTOREY')) red('Kota', vrijednost(l.Elevation));
  for (const l of linije('IFCPERSON')) red('Ime', 'IFCPERSON', vrijednost(l.FamilyName));
  // Property sets, tab-separated because names hold blanks: each value with its measure type,
  // and how many objects each set is given to.
  const tab = (...polja) => process.stdout.write(polja.join('\t') + '\n');
  for (const s of linije('IFCPROPERTYSET'))
    for (const h of s.HasProperties) {
      const v = api.GetLine(model, h.value);
      tab('Svojstvo', vrijednost(s.Name), vrijednost(v.Name), v.NominalValue.name,
          vrijednost(v.NominalValue));
    }
  for (const r of linije('IFCRELDEFINESBYPROPERTIES')) {
    const s = api.GetLine(model, r.RelatingPropertyDefinition.value);
    tab('Dodijeljeno', vrijednost(s.Name), r.RelatedObjects.length);
  }
  for (const r of linije('IFCRELASSIGNSTOPRODUCT'))
    red('DodijeljenoPloci', api.GetLine(model, r.RelatingProduct.value).type === WebIFC.IFCSLAB ?
        r.RelatedObjects.length : -1);
  for (const l of linije('IFCRELCONTAINEDINSPATIALSTRUCTURE'))
    red('USpremnikuKata', l.RelatedElements.length);
  let sGeometrijom = 0;
  api.StreamAllMeshes(model, (m) => {
    if (m.geometries.size() > 0) ++sGeometrijom;
    if (!okviri) return;
    // The box of the product's triangles in world coordinates, to the millimetre, by GlobalId.
    const o = [Infinity, Infinity, Infinity, -Infinity, -Infinity, -Infinity];
    for (let g = 0; g < m.geometries.size(); ++g) {
      const pg = m.geometries.get(g);
      const geo = api.GetGeometry(model, pg.geometryExpressID);
      const v = api.GetVertexArray(geo.GetVertexData(), geo.GetVertexDataSize());
      const t = pg.flatTransformation;
      for (let i = 0; i < v.length; i += 6)
        for (let k = 0; k < 3; ++k) {
          const x = t[k] * v[i] + t[4 + k] * v[i + 1] + t[8 + k] * v[i + 2] + t[12 + k];
          o[k] = Math.min(o[k], x);
          o[3 + k] = Math.max(o[3 + k], x);
        }
      geo.delete();
    }
    const id = vrijednost(api.GetLine(model, m.expressID).GlobalId);
    red('Okvir', id, ...o.map((x) => Math.round(x * 1000)));
  });
  red('ProizvodaSGeometrijom', sGeometrijom);
  api.CloseModel(model);
}

async function main() {
  const api = new WebIFC.IfcAPI();
  await api.Init();
  const okviri = process.argv.includes('--okviri');
  const datoteke = process.argv.slice(2).filter((a) => a !== '--okviri');
  for (const d of datoteke) {
    if (datoteke.length > 1) red('Datoteka', d);
    citaj(api, d, okviri);
  }
}

main().catch((e) => {
  process.stderr.write(String(e && e.stack ? e.stack : e) + '\n');
  process.exit(1);
});
