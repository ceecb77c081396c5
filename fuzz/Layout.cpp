// The layout reader, with any bytes as a file that may use the game's classes, styles and includes.
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "base/Files.h"
#include "fuzz/Fuzz.h"
#include "fuzz/FuzzedEngine.h"

void tarvo::fuzzOne(std::string_view input) {
    FuzzedEngine& engine = fuzzedEngine();
    const std::string file = engine.options.home + "/fuzzed.ulay";
    writeFileAtomically(file, input, FileAccess::Everyone, FileSync::Unsynced);
    LayoutLibrary::shared().forgetFiles();
    engine.exercise(LayoutReaderHelper::createNode(file));
}
