// Translation engine: every text the player reads goes through T. Main
// thread only.
#pragma once

#include <string>

namespace i18n {

// Text of a dotted key in the current language; the key itself when it is
// missing, "" for null. The pointer stays valid for the whole run.
const char* T(const char* key);

void setLanguage(const std::string& code);
const std::string& language();
const std::string& effectiveLanguage();
bool rtl();
char decimalSeparator();

}  // namespace i18n
