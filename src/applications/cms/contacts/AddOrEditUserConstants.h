#pragma once

#include <string>

namespace applications::cms::contacts {

// Values shared by the account forms and the account manager.
class AddOrEditUserConstants {
public:
    // The password shown in an edit form; editing with it keeps the password.
    static std::string DUMMY_PASSWORD;
    // Forms that show a blank password field in place of the placeholder.
    static bool USE_BLANK_DUMMY_PASSWORD;

    AddOrEditUserConstants() = delete;
};

}  // namespace applications::cms::contacts
