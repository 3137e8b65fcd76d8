// Shared by the IFC model tests: a fixed clock, a counting GUID source and line helpers.
#pragma once

#include "ifc/ZopraIFC.h"

#include <string>
#include <vector>

namespace zopra::test {

// 2024-03-05T14:07:09 local, 13:07:09 UTC.
inline TVrijemeIzvoza FiksnoVrijeme() {
  using namespace std::chrono;
  return {sys_seconds{seconds{1709644029}}, local_days{2024y / March / 5} + 14h + 7min + 9s};
}

// GUIDs 1, 2, 3, … in the last bytes: a reproducible file with every GlobalId different.
inline TIzvorGuida BrojeciGuid() {
  return [n = std::uint32_t{0}]() mutable {
    ++n;
    TGuidBajtovi b{};
    for (std::size_t i = 0; i < 4; ++i) b[15 - i] = static_cast<std::uint8_t>(n >> (8 * i));
    return b;
  };
}

// The lines of a file ended by CR LF; false in *crlf when a line is not.
inline std::vector<std::string> Linije(const std::string& tekst, bool* crlf = nullptr) {
  std::vector<std::string> linije;
  std::size_t i = 0;
  if (crlf) *crlf = true;
  while (i < tekst.size()) {
    std::size_t kraj = tekst.find('\n', i);
    if (kraj == std::string::npos) kraj = tekst.size();
    std::string l = tekst.substr(i, kraj - i);
    if (!l.empty() && l.back() == '\r')
      l.pop_back();
    else if (crlf)
      *crlf = false;
    linije.push_back(l);
    i = kraj + 1;
  }
  return linije;
}

// Entity lines whose text begins with the given entity name, e.g. "IFCREINFORCINGBAR(".
inline std::vector<std::string> Entiteti(const std::string& tekst, std::string_view ime) {
  std::vector<std::string> nadjeni;
  for (const std::string& l : Linije(tekst)) {
    const std::size_t jednako = l.find('=');
    if (!l.empty() && l[0] == '#' && jednako != std::string::npos &&
        std::string_view(l).substr(jednako + 1, ime.size()) == ime)
      nadjeni.push_back(l);
  }
  return nadjeni;
}

// The line of entity #n.
inline std::string Entitet(const std::string& tekst, int n) {
  const std::string pocetak = "#" + std::to_string(n) + "=";
  for (const std::string& l : Linije(tekst))
    if (l.rfind(pocetak, 0) == 0) return l;
  return {};
}

}  // namespace zopra::test
