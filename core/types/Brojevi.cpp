#include "core/ZopraTypes.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace zopra {

double MaxR(double a, double b) { return a > b ? a : b; }
double MinR(double a, double b) { return a < b ? a : b; }

int CeilEps(double x) {
  const double t = std::trunc(x);
  const int n = static_cast<int>(t);
  return x - 1e-9 > t ? n + 1 : n;
}

namespace {

// Adds one unit in the last digit of a decimal digit string ("1.99" -> "2.00", "9.9" -> "10.0").
void PovecajZadnjuZnamenku(std::string& s) {
  for (std::size_t i = s.size(); i-- > 0;) {
    if (s[i] == '.') continue;
    if (s[i] != '9') {
      ++s[i];
      return;
    }
    s[i] = '0';
  }
  s.insert(s.begin(), '1');
}

// |x| * 10^decimala rounded to an integer, halves away from zero, decided on the exact binary
// value of the product: with fma, p + e is the product exactly. Nothing when the product is
// 2^52 or more (or the decimals more than 9), where only the long way is exact.
std::optional<std::uint64_t> ZaokruzenoBrzo(int decimala, double a) {
  static constexpr std::array<double, 10> Potencije{1e0, 1e1, 1e2, 1e3, 1e4,
                                                    1e5, 1e6, 1e7, 1e8, 1e9};
  if (decimala > 9) return std::nullopt;
  const double m = Potencije[static_cast<std::size_t>(decimala)];
  const double p = a * m;
  if (!(p < 4503599627370496.0)) return std::nullopt;
  const double e = std::fma(a, m, -p);
  const double n = std::floor(p);
  const double d = (p - n) - 0.5;  // exact; when not zero it outweighs e
  const bool gore = d > 0 || (d == 0 && e >= 0);
  return static_cast<std::uint64_t>(n) + (gore ? 1 : 0);
}

// Fixed decimals, halves away from zero. The rounding looks at the exact binary value: 0.125
// is a true half and gives 0.13; 0.145 is stored a little below the half and gives 0.14, as a
// correctly rounding printf would.
std::string FormatirajFiksno(int decimala, double x, char separator) {
  if (!std::isfinite(x)) return std::isnan(x) ? "nan" : (x > 0 ? "inf" : "-inf");
  if (decimala < 0) decimala = 0;
  const bool negativan = std::signbit(x);
  const double a = std::fabs(x);
  if (const auto n = ZaokruzenoBrzo(decimala, a)) {
    char buf[48];
    char* kraj = buf + sizeof buf;
    char* c = kraj;
    std::uint64_t v = *n;
    for (int k = 0; k < decimala; ++k, v /= 10) *--c = static_cast<char>('0' + v % 10);
    if (decimala > 0) *--c = separator;
    do {
      *--c = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v != 0);
    if (negativan && *n != 0) *--c = '-';
    return std::string(c, kraj);
  }
  // 30 further digits hold the exact tail of any double whose integer part stays below 1e17.
  char buf[400];
  const auto [kraj, ec] =
      std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, decimala + 30);
  std::string znamenke =
      ec == std::errc() ? std::string(buf, kraj) : std::string(std::to_string(a));
  const std::size_t tocka = znamenke.find('.');
  const std::size_t rez = decimala > 0 ? tocka + 1 + static_cast<std::size_t>(decimala) : tocka;
  const std::string rep = znamenke.substr(tocka + 1 + static_cast<std::size_t>(decimala));
  znamenke.erase(rez);
  if (!rep.empty() && rep[0] >= '5') PovecajZadnjuZnamenku(znamenke);
  const bool nula = znamenke.find_first_not_of("0.") == std::string::npos;
  if (negativan && !nula) znamenke.insert(znamenke.begin(), '-');
  if (separator != '.') {
    for (char& c : znamenke)
      if (c == '.') c = separator;
  }
  return znamenke;
}

}  // namespace

std::string FmtTocka(int decimala, double x) { return FormatirajFiksno(decimala, x, '.'); }
std::string FmtZarez(int decimala, double x) { return FormatirajFiksno(decimala, x, ','); }

std::string FmtRazmakCm(double razmakMm) {
  std::string cm = FmtZarez(1, razmakMm / 10);
  if (cm.ends_with(",0")) cm.resize(cm.size() - 2);
  return cm;
}

double CitajBroj(std::string_view s, double zadano) {
  auto prazno = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!s.empty() && prazno(s.front())) s.remove_prefix(1);
  while (!s.empty() && prazno(s.back())) s.remove_suffix(1);
  std::string tekst(s);
  for (char& c : tekst)
    if (c == ',') c = '.';
  if (tekst.empty()) return zadano;
  std::string_view broj = tekst;
  if (broj.front() == '+') {
    broj.remove_prefix(1);
    if (!broj.empty() && broj.front() == '-') return zadano;
  }
  // Only digits, a sign, a point and an exponent belong to a number: no "inf", "nan" or hex.
  if (broj.empty() || broj.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
    return zadano;
  double vrijednost = 0;
  const auto [kraj, ec] = std::from_chars(broj.data(), broj.data() + broj.size(), vrijednost,
                                          std::chars_format::general);
  if (ec != std::errc() || kraj != broj.data() + broj.size() || !std::isfinite(vrijednost))
    return zadano;
  return vrijednost;
}

double AsSipki(double fi, double razmak) {
  if (razmak <= 0) return 0;
  return fi * fi * std::numbers::pi / 4 * 1000 / razmak / 100;
}

double MasaSipke(double fi) { return fi * fi * std::numbers::pi / 4 * 1e-6 * 7850; }

double AsUzduzne(const TMreza& m) { return AsSipki(m.FiUzduzne, m.RazmakUzduzne); }
double AsPoprecne(const TMreza& m) { return AsSipki(m.FiPoprecne, m.RazmakPoprecne); }
// 0,785 kg/m2 per cm2/m: 1e-4 m2 of steel section x 7850 kg/m3, rounded.
double MasaMreze(const TMreza& m) { return (AsUzduzne(m) + AsPoprecne(m)) * 0.785; }

}  // namespace zopra
