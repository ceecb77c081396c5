#include "tests/support/system/TempFolder.h"

#include <cstdlib>
#include <filesystem>

namespace tarvo {

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "tarvo-test-XXXXXX") {
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make " + m_path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace tarvo
