#include "templatecatalog.h"
#include <gtest/gtest.h>
TEST(Smoke, Builds) { EXPECT_EQ(quillon::TemplateCatalog::all().size(), 10u); }
