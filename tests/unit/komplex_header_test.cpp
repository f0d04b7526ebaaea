// komplex.h as a user's file includes it: by a path relative to that file, with no include folder
// for src/ at all, so komplex.h must bring in komplex.tpp from beside itself; and with the
// standard's names unqualified, as komplex.h's using-directive lets every file that includes it
// write them.

#include "../../src/komplex.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <sstream>
#include <string>

namespace {

string text_of(const komplex<float>& value) {
  ostringstream out;
  ostream& stream = out;
  stream << value;
  return out.str();
}

TEST(KomplexHeaderTest, ServesAFileThatIncludesItByARelativePathAndNamesStdUnqualified) {
  EXPECT_EQ(text_of(komplex<float>(numeric_limits<float>::max(), -0.5F)), "(3.40282e+38,-0.5)");
}

}  // namespace
