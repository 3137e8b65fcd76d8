// PNG previews of our EMF pictures: the full-colour picture in 8-bit colours of its palette,
// packed at zlib's fastest level.
#include "app/emf/EmfIgrac.h"

#include "core/ZopraTekst.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace zopra {
namespace {

// The picture's colours as indices of a palette of its 256 most frequent ones (the paper, the
// pens and fills, their commonest anti-aliased edges), the earliest met first among equals; a
// rarer colour is given the nearest of them, a shade of an edge pixel.
QImage UPaletu(const QImage& slika) {
  std::unordered_map<QRgb, long> broj;
  std::vector<QRgb> redom;
  for (int y = 0; y < slika.height(); ++y) {
    const auto* red = reinterpret_cast<const QRgb*>(slika.constScanLine(y));
    long* n = nullptr;
    for (int x = 0; x < slika.width(); ++x) {
      if (n == nullptr || red[x] != red[x - 1]) {
        const auto [it, novi] = broj.try_emplace(red[x], 0);
        if (novi) redom.push_back(red[x]);
        n = &it->second;
      }
      ++*n;
    }
  }
  std::vector<QRgb> paleta = redom;
  std::ranges::stable_sort(paleta, std::greater<>(), [&](QRgb c) { return broj[c]; });
  if (paleta.size() > 256) paleta.resize(256);
  std::unordered_map<QRgb, std::uint8_t> indeks;
  for (std::size_t i = 0; i < paleta.size(); ++i) indeks[paleta[i]] = static_cast<std::uint8_t>(i);
  for (const QRgb c : redom) {
    if (indeks.contains(c)) continue;
    std::size_t najbliza = 0;
    int najmanja = INT_MAX;
    for (std::size_t i = 0; i < paleta.size(); ++i) {
      const int dr = qRed(paleta[i]) - qRed(c), dg = qGreen(paleta[i]) - qGreen(c),
                db = qBlue(paleta[i]) - qBlue(c);
      if (const int d = dr * dr + dg * dg + db * db; d < najmanja) najmanja = d, najbliza = i;
    }
    indeks[c] = static_cast<std::uint8_t>(najbliza);
  }
  QImage u(slika.size(), QImage::Format_Indexed8);
  if (u.isNull()) return {};
  for (int y = 0; y < slika.height(); ++y) {
    const auto* red = reinterpret_cast<const QRgb*>(slika.constScanLine(y));
    uchar* cilj = u.scanLine(y);
    std::uint8_t i = 0;
    for (int x = 0; x < slika.width(); ++x) {
      if (x == 0 || red[x] != red[x - 1]) i = indeks[red[x]];
      cilj[x] = i;
    }
  }
  u.setColorTable(QList<QRgb>(paleta.begin(), paleta.end()));
  return u;
}

}  // namespace

void SpremiEmfKaoPng(std::string_view b, double pikselaPoMm,
                     const std::filesystem::path& datoteka) {
  const auto neuspjeh = [&] {
    return std::runtime_error("Datoteku \"" + datoteka.string() + "\" nije moguće spremiti.");
  };
  // The full-colour picture, opaque, in 8-bit colours of its palette: what a preview file
  // needs, at a quarter of the bytes to pack.
  const QImage puna = EmfUSliku(b, pikselaPoMm);
  const QImage slika = puna.isNull() ? QImage() : UPaletu(puna);
  QByteArray png;
  QBuffer spremnik(&png);
  spremnik.open(QIODevice::WriteOnly);
  QImageWriter pisac(&spremnik, "png");
  // zlib's fastest level: a drawing is mostly white rows, which any level packs to almost
  // nothing; the higher ones spend their time on the little that is left.
  pisac.setQuality(89);
  if (slika.isNull() || !pisac.write(slika)) throw neuspjeh();
  PisiDatoteku(datoteka, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

}  // namespace zopra
