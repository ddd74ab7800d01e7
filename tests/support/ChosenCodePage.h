// A test body with a chosen code page for names (setCodePage), back to the default after it.
#pragma once

#include "NameText.h"

#include <gtest/gtest.h>

namespace quillon {

class ChosenCodePage {
public:
    explicit ChosenCodePage(const char* name) { EXPECT_TRUE(setCodePage(name)) << name; }
    ~ChosenCodePage() { setCodePage({}); }
    ChosenCodePage(const ChosenCodePage&) = delete;
    ChosenCodePage& operator=(const ChosenCodePage&) = delete;
};

} // namespace quillon
