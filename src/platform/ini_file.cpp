#include "platform/ini_file.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace velmira {
namespace {

constexpr uint64_t kMaxIniFileSize = 1 << 20;

}  // namespace

struct IniFile::Contents : CSimpleIniA {};

IniFile::IniFile(Path path) : mPath(std::move(path)), mpContents(std::make_unique<Contents>()) {
    mpContents->SetSpaces(false);
    if (const std::optional<Bytes> bytes = ReadWholeFile(mPath, kMaxIniFileSize)) {
        mpContents->LoadData(std::string(AsText(*bytes)));
    }
}

IniFile::~IniFile() = default;

std::optional<std::string> IniFile::Get(const std::string& section, const std::string& key) const {
    const char* value = mpContents->GetValue(section.c_str(), key.c_str());
    if (!value) return std::nullopt;
    return value;
}

void IniFile::Set(const std::string& section, const std::string& key, const std::string& value) {
    mpContents->SetValue(section.c_str(), key.c_str(), value.c_str());
}

bool IniFile::Save() const {
    std::string text;
    return mpContents->Save(text, /*a_bAddSignature=*/true) == SI_OK &&
           ReplaceFile(mPath, AsBytes(text));
}

}  // namespace velmira
