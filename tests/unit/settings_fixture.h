// A settings file in the fake's temporary folder, for the tests of loading
// and saving it: the file's bytes, and a record forgotten as a new start of
// the program forgets it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/global_record.h"
#include "core/text_ops.h"
#include "resources/resource.h"
#include "store/data_folder.h"
#include "tests/fake/fake_platform.h"

using Bytes = std::vector<uint8_t>;

inline std::string SettingsPath() { return fake::TempDir() + "dJixSet.dat"; }

inline Bytes ReadAll(const std::string& path) {
    Bytes out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    int c;
    while ((c = std::fgetc(f)) != EOF) out.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return out;
}

inline void WriteAll(const std::string& path, const Bytes& data) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!data.empty()) std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
}

// The boxes hold what the record holds, so reading them changes nothing.
inline void BoxesMatchRecord() {
    fake::SetBox(IDC_BOX_DAYS, G.boxDays);
    fake::SetBox(IDC_BOX_HOURS, G.boxHours);
    fake::SetBox(IDC_BOX_MINUTES, G.boxMinutes);
    fake::SetBox(IDC_BOX_SECONDS, G.boxSeconds);
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        TextCopy(Folders().dataFolder, fake::TempDir().c_str());
    }
    // Forget the record as a new start of the program would.
    void Restart() {
        std::string folder = Folders().dataFolder;
        ResetGlobalRecord();
        TextCopy(Folders().dataFolder, folder.c_str());
    }
};
