// The title data of the project as the sheet and the report print them.
#include "core/ZopraProjekt.h"
#include "core/ZopraTekst.h"

namespace zopra {
namespace {

std::string BezRubnihRazmaka(std::string_view s) {
  const auto prvi = s.find_first_not_of(' ');
  if (prvi == std::string_view::npos) return {};
  return std::string(s.substr(prvi, s.find_last_not_of(' ') - prvi + 1));
}

}  // namespace

std::vector<TIzmjena> IzmjeneProjekta(const TPodaciProjekta& p) {
  std::vector<TIzmjena> izmjene;
  for (const std::string& red : p.Izmjene) {
    if (BezRubnihRazmaka(red).empty()) continue;
    const std::size_t a = red.find(';');
    const std::size_t b = a == std::string::npos ? a : red.find(';', a + 1);
    const auto dio = [&](std::size_t od, std::size_t do_) {
      if (od == std::string::npos || od > red.size()) return std::string();
      return BezRubnihRazmaka(
          std::string_view(red).substr(od, do_ == std::string::npos ? do_ : do_ - od));
    };
    izmjene.push_back({dio(0, a), dio(a == std::string::npos ? a : a + 1, b),
                       dio(b == std::string::npos ? b : b + 1, std::string::npos)});
  }
  return izmjene;
}

std::string ListOdListova(const TPodaciProjekta& p) {
  return (p.List.empty() ? std::string("1") : p.List) + " / " +
         (p.Listova.empty() ? std::string("1") : p.Listova);
}

std::string SadrzajNacrta(const TUlaz& u) {
  return u.Projekt.Sadrzaj.empty() ? "Nacrt armature – " + TekstZaIspis(u.Naziv)
                                   : u.Projekt.Sadrzaj;
}

}  // namespace zopra
