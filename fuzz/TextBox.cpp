// The rich text box, with any bytes as its text.
#include "Classes/Components/NUITextBox.h"
#include "fuzz/Fuzz.h"
#include "fuzz/FuzzedEngine.h"

void tarvo::fuzzOne(std::string_view input) {
    FuzzedEngine& engine = fuzzedEngine();
    engine.exercise(create<NUITextBox>(std::string(input), "Helvetica", 24, 300));
}
