#include "core/projekt/Ini.h"

#include <algorithm>
#include <cctype>

namespace zopra::projekt {

namespace {

std::string_view Obrezi(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

bool JednakoBezVelicine(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

TIni::TIni(std::string_view tekst) {
  std::string sekcija;
  bool uSekciji = false;
  while (!tekst.empty()) {
    const std::size_t kraj = tekst.find('\n');
    const std::string_view red = Obrezi(tekst.substr(0, kraj));
    tekst = kraj == std::string_view::npos ? std::string_view{} : tekst.substr(kraj + 1);
    if (red.empty() || red.front() == ';') continue;
    if (red.front() == '[') {
      const std::size_t zatvori = red.find(']');
      uSekciji = zatvori != std::string_view::npos;
      if (uSekciji) sekcija = std::string(Obrezi(red.substr(1, zatvori - 1)));
      continue;
    }
    const std::size_t jednako = red.find('=');
    if (!uSekciji || jednako == std::string_view::npos) continue;
    unosi_.push_back({sekcija, std::string(Obrezi(red.substr(0, jednako))),
                      std::string(Obrezi(red.substr(jednako + 1)))});
  }
}

std::optional<std::string> TIni::Vrijednost(std::string_view sekcija,
                                            std::string_view kljuc) const {
  for (const TUnos& u : unosi_)
    if (JednakoBezVelicine(u.sekcija, sekcija) && JednakoBezVelicine(u.kljuc, kljuc))
      return u.vrijednost;
  return std::nullopt;
}

}  // namespace zopra::projekt
