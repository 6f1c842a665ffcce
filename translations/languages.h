#pragma once

#include <span>

// The languages the program is translated into, by their catalogues' codes ("de", "zh_CN"),
// in alphabetical order. Each has the catalogue :/i18n/ripplewalk_CODE.qm.
std::span<const char* const> TranslatedLanguages();
