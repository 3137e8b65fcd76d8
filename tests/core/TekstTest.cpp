#include "core/ZopraTekst.h"
#include "zajednicko/PrivremenaMapa.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zopra;

TEST(Tekst, HrvatskaSlovaKrozKodnuStranicu1250) {
  const std::string utf8 = "čćđšž ČĆĐŠŽ";
  const std::string cp = Utf8U1250(utf8);
  EXPECT_EQ(cp, "\xE8\xE6\xF0\x9A\x9E \xC8\xC6\xD0\x8A\x8E");
  EXPECT_EQ(Cp1250UUtf8(cp), utf8);
  EXPECT_EQ(Utf8U1250("Ø€日"), "?\x80?");
}

TEST(Tekst, DatotekaJeUtf8IliKodnaStranica) {
  EXPECT_EQ(TekstDatotekeUUtf8("\xEF\xBB\xBFšž"), "šž");
  EXPECT_EQ(TekstDatotekeUUtf8("\x9A\x9E"), "šž");
  EXPECT_FALSE(JeValjaniUtf8("\xC0\x80"));      // overlong
  EXPECT_FALSE(JeValjaniUtf8("\xED\xA0\x80"));  // surrogate
  EXPECT_TRUE(JeValjaniUtf8("\xEF\xBF\xBD"));   // a genuine replacement character
}

TEST(Tekst, SirinaBrojiZnakoveNeBajtove) {
  EXPECT_EQ(BrojZnakova("Širina"), 6u);
  EXPECT_EQ(BrojZnakova("%%c"), 3u);
  EXPECT_EQ(BrojZnakova("\xFF"
                        "a"),
            2u);
}

TEST(UTF16Tekst, PromjerINaseSlovaINevaljaniBajtovi) {
  const struct {
    const char* ulaz;
    std::u16string izlaz;
  } slucajevi[] = {
      {"%%c10", u"Ø10"},
      {"2%%C8", u"2Ø8"},
      {"%%", u"%%"},
      {"%%%c", u"%Ø"},
      {"Čćđšž ŠĐ", u"Čćđšž ŠĐ"},
      {"a\x80"
       "b\xC3",
       u"a\uFFFDb\uFFFD"},                      // a lone continuation byte and a cut sequence
      {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong '/'
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
      {"\xF0\x9F\x98\x80", u"\U0001F600"},      // a surrogate pair
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.ulaz);
    EXPECT_EQ(UTF16Tekst(s.ulaz), s.izlaz);
  }
}

TEST(PisiDatoteku, NeuspjehOstavljaStaruDatoteku) {
  namespace fs = std::filesystem;
  const test::TPrivremenaMapa mapa;
  const fs::path p = mapa / "a.txt";
  PisiDatoteku(p, "staro");
  PisiDatoteku(p, "novo");
  EXPECT_EQ(CitajDatoteku(p), "novo");
  // A target that is a folder cannot be replaced: the write fails and leaves no temporary file.
  fs::create_directories(mapa / "mapa");
  EXPECT_THROW(PisiDatoteku(mapa / "mapa", "x"), std::runtime_error);
  EXPECT_THROW(PisiDatoteku(mapa / "nema" / "b.txt", "x"), std::runtime_error);
  EXPECT_EQ(std::distance(fs::directory_iterator(mapa.Put()), fs::directory_iterator()), 2);
  EXPECT_THROW(CitajDatoteku(mapa / "mapa"), std::runtime_error);
  EXPECT_THROW(CitajDatoteku(mapa / "nema.txt"), std::runtime_error);
}
