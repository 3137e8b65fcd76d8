// Helpers of the DXF file tests: expected bytes written with LF, and sections cut out of a file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zopra::test {

// Expected bytes written with LF for readability; the file has CR LF.
inline std::string CrLf(std::string_view lf) {
  std::string s;
  for (char c : lf) {
    if (c == '\n') s += '\r';
    s += c;
  }
  return s;
}

// The entries between the ENTITIES header and its ENDSEC.
inline std::string Entiteti(const std::string& dxf) {
  const std::string pocetak = "  2\r\nENTITIES\r\n", kraj = "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  const std::size_t p = dxf.find(pocetak);
  EXPECT_NE(p, std::string::npos);
  EXPECT_TRUE(dxf.ends_with(kraj));
  if (p == std::string::npos || !dxf.ends_with(kraj)) return {};
  return dxf.substr(p + pocetak.size(), dxf.size() - kraj.size() - p - pocetak.size());
}

// The LAYER table without its opening and closing groups.
inline std::string TablicaSlojeva(const std::string& dxf) {
  const std::size_t p = dxf.find("  2\r\nLAYER\r\n");
  const std::size_t k = dxf.find("  0\r\nENDTAB\r\n", p);
  return dxf.substr(p, k - p);
}

}  // namespace zopra::test
