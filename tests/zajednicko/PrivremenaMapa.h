// A fresh folder for the files of one test, removed with everything in it when the test ends.
// Named after the test and the process, so parallel test programs never share one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace zopra::test {

class TPrivremenaMapa {
 public:
  TPrivremenaMapa() : put_(NoviPut()) {
    std::filesystem::remove_all(put_);
    std::filesystem::create_directories(put_);
  }
  ~TPrivremenaMapa() {
    std::error_code greska;
    std::filesystem::remove_all(put_, greska);
  }
  TPrivremenaMapa(const TPrivremenaMapa&) = delete;
  TPrivremenaMapa& operator=(const TPrivremenaMapa&) = delete;

  const std::filesystem::path& Put() const { return put_; }
  std::filesystem::path operator/(const std::filesystem::path& ime) const { return put_ / ime; }

 private:
  static std::filesystem::path NoviPut() {
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string ime = t ? std::string(t->test_suite_name()) + "." + t->name() : "skup";
    for (char& c : ime)
      if (c == '/') c = '_';  // parameterised tests
    return std::filesystem::temp_directory_path() /
           ("zopra-" + ime + "-" + std::to_string(::getpid()));
  }
  std::filesystem::path put_;
};

}  // namespace zopra::test
