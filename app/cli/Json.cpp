#include "cli/Json.h"
#include "core/ZopraSavijanje.h"

namespace zopra {

namespace {

using Json = nlohmann::ordered_json;

template <typename T>
Json Rubovi(const TNiz1<T>& niz) {
  Json a = Json::array();
  for (int i = 1; i <= 4; ++i) a.push_back(niz[i]);
  return a;
}

Json PlocaUJson(const TRezFD& fd, bool matrice) {
  Json j = {{"Nx", fd.Nx},
            {"Ny", fd.Ny},
            {"Dx", fd.Dx},
            {"Dy", fd.Dy},
            {"Lx", fd.Lx},
            {"Ly", fd.Ly},
            {"Nu", fd.Nu},
            {"Upet", Rubovi(fd.Upet)},
            {"WMax", fd.WMax},
            {"MxMax", fd.MxMax},
            {"MyMax", fd.MyMax},
            {"MRub", Rubovi(fd.MRub)},
            {"VRub", Rubovi(fd.VRub)}};
  if (matrice) {
    j["W"] = fd.W;
    j["Mx"] = fd.Mx;
    j["My"] = fd.My;
    j["Mxy"] = fd.Mxy;
  }
  return j;
}

Json LokacijaUJson(const TLokacija& l);

// A corner zone of top reinforcement: its edges, plan rectangle [m], share of the field steel and
// its two design locations (x, y).
Json KutUJson(const TKutnaZona& z);

Json LokacijaUJson(const TLokacija& l) {
  return {{"Aktivna", l.Aktivna},
          {"Naziv", l.Naziv},
          {"Smjer", l.Smjer},
          {"Gornja", l.Gornja},
          {"Konstruktivna", l.Konstruktivna},
          {"Razdjelna", l.Razdjelna},
          {"Rub", l.Rub},
          {"k", l.k},
          {"MEd", l.MEd},
          {"Mk", l.Mk},
          {"Mqp", l.Mqp},
          {"d", l.d},
          {"MiEd", l.MiEd},
          {"Omega", l.Omega},
          {"Ksi", l.Ksi},
          {"z", l.z},
          {"As1", l.As1},
          {"AsMin", l.AsMin},
          {"AsMax", l.AsMax},
          {"AsPotr", l.AsPotr},
          {"sMax", l.sMax},
          {"Fi", l.Fi},
          {"Razmak", l.Razmak},
          {"Mreza", l.Mreza},
          {"MrezaUzduzne", l.MrezaUzduzne},
          {"AsMreze", l.AsMreze},
          {"AsSipki", l.AsSipki},
          {"AsStv", l.AsStv},
          {"FiEkv", l.FiEkv},
          {"Opis", l.Opis},
          {"FiRazdjelne", l.FiRazdjelne},
          {"RazmakRazdjelne", l.RazmakRazdjelne},
          {"SigmaS", l.SigmaS},
          {"SigmaSk", l.SigmaSk},
          {"SigmaC", l.SigmaC},
          {"x", l.x},
          {"wk", l.wk},
          {"SrMax", l.SrMax},
          {"Mcr", l.Mcr},
          {"Raspucano", l.Raspucano},
          {"SavijanjeOK", l.SavijanjeOK},
          {"PukotineOK", l.PukotineOK},
          {"NaprezanjaOK", l.NaprezanjaOK},
          {"AsOK", l.AsOK},
          {"UStremen", l.UStremen},
          {"FiU", l.FiU},
          {"RazmakU", l.RazmakU},
          {"DuljinaU", l.DuljinaU},
          {"DuljinaPolje", l.DuljinaPolje},
          {"DuljinaSusjed", l.DuljinaSusjed},
          {"VisinaKuke", l.VisinaKuke},
          {"AsMinPuk", l.AsMinPuk},
          {"RaspucanoOdMk", l.RaspucanoOdMk},
          {"SigmaCk", l.SigmaCk},
          {"SigmaCkOK", l.SigmaCkOK}};
}

// The bending schedule line: ISO 3766 shape code, outside dimensions A–E [m], mandrel [mm],
// developed and cutting length [m].
Json SavijanjeUJson(const TSavijanje& s) {
  return {{"Sifra", s.Sifra}, {"Mjere", s.Mjere},         {"Pregiba", s.Pregiba},
          {"Trn", s.Trn},     {"Razvijena", s.Razvijena}, {"Rezanje", s.Rezanje}};
}

Json PozicijaUJson(const TPozicija& p) {
  return {{"Broj", p.Broj},     {"Fi", p.Fi},
          {"Oblik", p.Oblik},   {"Duljina", p.Duljina},
          {"KukaA", p.KukaA},   {"KukaB", p.KukaB},
          {"Komada", p.Komada}, {"Razmak", p.Razmak},
          {"Opis", p.Opis},     {"Lokacija", p.Lokacija},
          {"X1", p.X1},         {"Y1", p.Y1},
          {"X2", p.X2},         {"Y2", p.Y2},
          {"KorakX", p.KorakX}, {"KorakY", p.KorakY},
          {"Visina", p.Visina}, {"Gornja", p.Gornja},
          {"Komad", p.Komad},   {"Preklop", p.Preklop},
          {"Alfa6", p.Alfa6},   {"Savijanje", SavijanjeUJson(SavijanjePozicije(p))}};
}

Json ListUJson(const TListMreze& l) {
  return {{"Mreza", l.Mreza},   {"X", l.X},           {"Y", l.Y},
          {"Dx", l.Dx},         {"Dy", l.Dy},         {"UzduzneX", l.UzduzneX},
          {"Gornja", l.Gornja}, {"Visina", l.Visina}, {"List", l.List},
          {"Oznaka", l.Oznaka}, {"Zona", l.Zona}};
}

Json SidrenjeUJson(const TSidrenjeOslonca& s) {
  return {{"Provjereno", s.Provjereno},
          {"Mreza", s.Mreza},
          {"Kuka", s.Kuka},
          {"FE", s.FE},
          {"SigmaSd", s.SigmaSd},
          {"Fi", s.Fi},
          {"Alfa1", s.Alfa1},
          {"Alfa5", s.Alfa5},
          {"LbRqd", s.LbRqd},
          {"LbMin", s.LbMin},
          {"Lbd", s.Lbd},
          {"Raspolozivo", s.Raspolozivo},
          {"OK", s.OK}};
}

// Laps by zone (bottom, top strips over edges 1..4), each [longitudinal, transverse].
Json PreklopiUJson(const TRezultat& r) {
  Json a = Json::array();
  for (const auto& zona : r.PreklopiMreza) {
    Json z = Json::array();
    for (const TPreklopMreze& p : zona)
      z.push_back({{"Postoji", p.Postoji},
                   {"Glavne", p.Glavne},
                   {"Fi", p.Fi},
                   {"Korak", p.Korak},
                   {"SigmaSd", p.SigmaSd},
                   {"Alfa6", p.Alfa6},
                   {"LbRqd", p.LbRqd},
                   {"Potrebno", p.Potrebno},
                   {"Polozeno", p.Polozeno},
                   {"AsPoM", p.AsPoM},
                   {"UdioMomenta", p.UdioMomenta},
                   {"SigmaUPreklopu", p.SigmaUPreklopu},
                   {"MEdUPreklopu", p.MEdUPreklopu},
                   {"MRdGornjegLista", p.MRdGornjegLista}});
    a.push_back(z);
  }
  return a;
}

template <typename T, typename F>
Json Niz(const std::vector<T>& v, F uJson) {
  Json a = Json::array();
  for (const T& e : v) a.push_back(uJson(e));
  return a;
}

// Each chair's middle and whether its plane is parallel to y.
Json JahaciTocke(const TRezultat& r) {
  Json a = Json::array();
  for (std::size_t i = 0; i < r.JahaciTocke.size(); ++i)
    a.push_back({{"X", r.JahaciTocke[i].X}, {"Y", r.JahaciTocke[i].Y}, {"UzY", JahacUzY(r, i)}});
  return a;
}

Json KutUJson(const TKutnaZona& z) {
  return Json{{"RubX", z.RubX},
              {"RubY", z.RubY},
              {"Naziv", z.Naziv},
              {"X1", z.X1},
              {"X2", z.X2},
              {"Y1", z.Y1},
              {"Y2", z.Y2},
              {"Faktor", z.Faktor},
              {"Lok", Json::array({LokacijaUJson(z.Lok[0]), LokacijaUJson(z.Lok[1])})}};
}

Json PozarUJson(const TPozar& p) {
  return {{"Zahtijevano", p.Zahtijevano},
          {"Minuta", p.Minuta},
          {"Odvaja", p.Odvaja},
          {"Stupac", p.Stupac},
          {"Kontinuirana", p.Kontinuirana},
          {"Razlog", p.Razlog},
          {"hs", p.hs},
          {"hsMin", p.hsMin},
          {"aMin", p.aMin},
          {"Nosiva", p.Nosiva},
          {"a", p.a},
          {"hsOK", p.hsOK},
          {"aOK", p.aOK}};
}

}  // namespace

Json OcjeneUJson(const TOcjene& o) {
  return {{"RacunOK", o.RacunOK},         {"SavijanjeOK", o.SavijanjeOK},
          {"ArmiranjeOK", o.ArmiranjeOK}, {"PosmikOK", o.PosmikOK},
          {"PukotineOK", o.PukotineOK},   {"NaprezanjaOK", o.NaprezanjaOK},
          {"ProgibOK", o.ProgibOK},       {"PregradeOK", o.PregradeOK},
          {"VitkostOK", o.VitkostOK},     {"PozarOK", o.PozarOK}};
}

Json UlazUJson(const TUlaz& u) {
  Json rubovi = Json::array();
  for (int i = 1; i <= 4; ++i)
    rubovi.push_back({{"TipRuba", u.Rub[i].TipRuba},
                      {"LSusjed", u.Rub[i].LSusjed},
                      {"DaljnjiRubUpet", u.Rub[i].DaljnjiRubUpet}});
  return {{"Naziv", u.Naziv},
          {"Lx", u.Lx},
          {"Ly", u.Ly},
          {"h", u.h},
          {"t", u.t},
          {"Rub", rubovi},
          {"GamaBet", u.GamaBet},
          {"gDod", u.gDod},
          {"q", u.q},
          {"GamaG", u.GamaG},
          {"GamaQ", u.GamaQ},
          {"Psi2", u.Psi2},
          {"Beton", u.Beton},
          {"fck", u.fck},
          {"fyk", u.fyk},
          {"AlfaCC", u.AlfaCC},
          {"cnom", u.cnom},
          {"Puzanje", u.Puzanje},
          {"wk", u.wk},
          {"Progib", u.Progib},
          {"TipArmature", u.TipArmature},
          {"FiMin", u.FiMin},
          {"FiMax", u.FiMax},
          {"Konstruktivna", u.Konstruktivna},
          {"MrezaL", u.MrezaL},
          {"MrezaB", u.MrezaB},
          {"Preklop", u.Preklop},
          {"FiU", u.FiU},
          {"RazmakU", u.RazmakU},
          {"Jahaci", u.Jahaci},
          {"FiJahaca", u.FiJahaca},
          {"PregradniZidovi", u.PregradniZidovi},
          {"RazredIzlozenosti", u.RazredIzlozenosti},
          {"Projekt",
           {{"Investitor", u.Projekt.Investitor},
            {"Gradjevina", u.Projekt.Gradjevina},
            {"Lokacija", u.Projekt.Lokacija},
            {"Projektant", u.Projekt.Projektant},
            {"Kontrolirao", u.Projekt.Kontrolirao},
            {"BrojProjekta", u.Projekt.BrojProjekta},
            {"BrojNacrta", u.Projekt.BrojNacrta},
            {"Revizija", u.Projekt.Revizija},
            {"Datum", u.Projekt.Datum},
            {"Tvrtka", u.Projekt.Tvrtka},
            {"AdresaTvrtke", u.Projekt.AdresaTvrtke},
            {"Sadrzaj", u.Projekt.Sadrzaj},
            {"BrojZOP", u.Projekt.BrojZOP},
            {"Faza", u.Projekt.Faza},
            {"List", u.Projekt.List},
            {"Listova", u.Projekt.Listova},
            {"Status", u.Projekt.Status},
            {"Ovlastenje", u.Projekt.Ovlastenje},
            {"Odobrio", u.Projekt.Odobrio},
            {"Izmjene", u.Projekt.Izmjene}}},
          {"VlaznostRH", u.VlaznostRH},
          {"StarostOpterecenja", u.StarostOpterecenja},
          {"RazredCementa", u.RazredCementa},
          {"SusenjeObaLica", u.SusenjeObaLica},
          {"PuzanjeUpisano", u.PuzanjeUpisano},
          {"SkupljanjeUpisano", u.SkupljanjeUpisano},
          {"Skupljanje", u.Skupljanje},
          {"StarostPregrada", u.StarostPregrada},
          {"DuljinaSipke", u.DuljinaSipke},
          {"Pozar", NaziviPozara[u.Pozar < NaziviPozara.size() ? u.Pozar : 0]},
          {"PozarOdvaja", u.PozarOdvaja},
          {"NegorivaObloga", u.NegorivaObloga}};
}

Json RezultatUJson(const TRezultat& r, bool matrice) {
  Json lok = Json::array();
  for (const TLokacija& l : r.Lok) lok.push_back(LokacijaUJson(l));
  return {{"Zadovoljava", r.Zadovoljava},
          {"Poruke", r.Poruke},
          {"fcd", r.fcd},
          {"fyd", r.fyd},
          {"fctm", r.fctm},
          {"fctk005", r.fctk005},
          {"fctd", r.fctd},
          {"Ecm", r.Ecm},
          {"EcEff", r.EcEff},
          {"Es", r.Es},
          {"AlfaE", r.AlfaE},
          {"MiLim", r.MiLim},
          {"gVl", r.gVl},
          {"gk", r.gk},
          {"pEd", r.pEd},
          {"pk", r.pk},
          {"pqp", r.pqp},
          {"JedanSmjer", r.JedanSmjer},
          {"KrajnjaZona", r.KrajnjaZona},
          {"XKraci", r.XKraci},
          {"Omjer", r.Omjer},
          {"Lmin", r.Lmin},
          {"Lmax", r.Lmax},
          {"FD", PlocaUJson(r.FD, matrice)},
          {"kMx", r.kMx},
          {"kMy", r.kMy},
          {"kMxy", r.kMxy},
          {"kMxWA", r.kMxWA},
          {"kMyWA", r.kMyWA},
          {"kW", r.kW},
          {"Ni", r.Ni},
          {"SahovskiRaspored", r.SahovskiRaspored},
          {"kMxOslobodjeno", r.kMxOslobodjeno},
          {"kMyOslobodjeno", r.kMyOslobodjeno},
          {"kWOslobodjeno", r.kWOslobodjeno},
          {"qEdPola", r.qEdPola},
          {"qkPola", r.qkPola},
          {"qqpPola", r.qqpPola},
          {"kMRub", Rubovi(r.kMRub)},
          {"kVRub", Rubovi(r.kVRub)},
          {"kMRubUpeto", Rubovi(r.kMRubUpeto)},
          {"kMRubSusjeda", Rubovi(r.kMRubSusjeda)},
          {"UdioPolja", Rubovi(r.UdioPolja)},
          {"NosiviRub", Rubovi(r.NosiviRub)},
          {"Lok", lok},
          {"Kutovi", Niz(r.Kutovi, KutUJson)},
          {"MrezaDonja", r.MrezaDonja},
          {"VEd", Rubovi(r.VEd)},
          {"VRdc", Rubovi(r.VRdc)},
          {"dV", Rubovi(r.dV)},
          {"RoL", Rubovi(r.RoL)},
          {"PosmikOK", Rubovi(r.PosmikOK)},
          {"RoLBroji", Rubovi(r.RoLBroji)},
          {"RoLProduljenje", Rubovi(r.RoLProduljenje)},
          {"RoLPotrebno", Rubovi(r.RoLPotrebno)},
          {"SidrenjeOslonca",
           Json::array({SidrenjeUJson(r.SidrenjeOslonca[1]), SidrenjeUJson(r.SidrenjeOslonca[2]),
                        SidrenjeUJson(r.SidrenjeOslonca[3]), SidrenjeUJson(r.SidrenjeOslonca[4])})},
          {"KrutostD", r.KrutostD},
          {"wEl", r.wEl},
          {"wI", r.wI},
          {"wII", r.wII},
          {"Zeta", r.Zeta},
          {"w", r.w},
          {"wLim", r.wLim},
          {"McrW", r.McrW},
          {"MqpW", r.MqpW},
          {"III", r.III},
          {"ProgibOK", r.ProgibOK},
          {"LdStv", r.LdStv},
          {"LdGr", r.LdGr},
          {"KSustava", r.KSustava},
          {"VitkostOK", r.VitkostOK},
          {"Pozicije", Niz(r.Pozicije, PozicijaUJson)},
          {"Listovi", Niz(r.Listovi, ListUJson)},
          {"PreklopiMreza", PreklopiUJson(r)},
          {"MrezeRekap", Niz(r.MrezeRekap,
                             [](const TMrezaStavka& s) {
                               return Json{{"Mreza", s.Mreza},
                                           {"Gornja", s.Gornja},
                                           {"Listova", s.Listova},
                                           {"Masa", s.Masa}};
                             })},
          {"SipkeRekap", Niz(r.SipkeRekap,
                             [](const TSipkaStavka& s) {
                               return Json{{"Fi", s.Fi}, {"Duljina", s.Duljina}, {"Masa", s.Masa}};
                             })},
          {"JahaciTocke", JahaciTocke(r)},
          {"JahaciPozicije", r.JahaciPozicije},
          {"HJahaca", r.HJahaca},
          {"AJahaca", r.AJahaca},
          {"MasaSipki", r.MasaSipki},
          {"MasaMreza", r.MasaMreza},
          {"VBetona", r.VBetona},
          {"AOplate", r.AOplate},
          {"FaktorRaspona", r.FaktorRaspona},
          {"wMax", r.wMax},
          {"wkUGraniciRazreda", r.wkUGraniciRazreda},
          {"MkW", r.MkW},
          {"h0", r.h0},
          {"PuzanjeIzracunato", r.PuzanjeIzracunato},
          {"EpsCd", r.EpsCd},
          {"EpsCa", r.EpsCa},
          {"EpsCsIzracunato", r.EpsCsIzracunato},
          {"Puzanje", r.Puzanje},
          {"EpsCs", r.EpsCs},
          {"KapaCsI", r.KapaCsI},
          {"KapaCsII", r.KapaCsII},
          {"KapaCs", r.KapaCs},
          {"KoefSkupljanja", r.KoefSkupljanja},
          {"wCs", r.wCs},
          {"PuzanjePregrada", r.PuzanjePregrada},
          {"EpsCsPregrada", r.EpsCsPregrada},
          {"wDoPregrada", r.wDoPregrada},
          {"wPregrade", r.wPregrade},
          {"wLimPregrade", r.wLimPregrade},
          {"PregradeOK", r.PregradeOK},
          {"DetaljiOK", r.DetaljiOK},
          {"Ocjene", OcjeneUJson(r.Ocjene)},
          {"ProjektOK", r.ProjektOK},
          {"Pozar", PozarUJson(r.Pozar)}};
}

}  // namespace zopra
