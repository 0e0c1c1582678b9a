#pragma once

#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace applications::contacts {

// One address-book entry with an e-mail address, as the contacts extension builds it.
class Contact {
public:
    Contact(std::string id, std::string label, std::string email, std::string photoId)
        : id(std::move(id)), label(std::move(label)), email(std::move(email)), photoId(std::move(photoId))
    {
    }

    std::string id;
    std::string label;
    std::string email;
    std::string photoId;
    std::string phone;                // unset by the extension
    platform::core::Variant thumb;    // a picture; unset by the extension
};

}  // namespace applications::contacts
