// The data layer without a running game: tables and player data are whatever the test puts there.
#pragma once

#include <gtest/gtest.h>

#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/java/Java.h"
#include "engine/java/Platform.h"

namespace tarvo {

// A Java side that answers every question with its locale.
struct LocaleOnlyJava final : JavaSide {
    std::optional<JavaValue> invoke(const JavaCall&) override { return locale; }
    std::string locale = "en";
};

class DataFixture : public testing::Test {
protected:
    DataFixture() { Platform::shared().javaSide = java; }
    ~DataFixture() override {
        Object::releaseFrameHolds();
        shutDownServices();
    }

    static DatModule& data() { return DatModule::sharedDatModule(); }
    static JsonValue parsed(std::string_view text) { return JsonValue::parse(text).value(); }

    static StaticTable table(std::string_view rows, std::string_view keyColumn = "id") {
        StaticTable made;
        made["base"]["base"] = parsed(rows);
        DatModule::genDictData(made, keyColumn);
        return made;
    }

    static void addString(const std::string& key, const std::string& english) {
        data().stringlist["base"]["base"].append(JsonObject{{"string_id", key}, {"string_en", english}});
        DatModule::genDictData(data().stringlist, "string_id");
    }

    std::shared_ptr<LocaleOnlyJava> java = std::make_shared<LocaleOnlyJava>();
};

}  // namespace tarvo
