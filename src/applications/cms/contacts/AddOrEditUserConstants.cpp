/*
 * Defines two writable process-wide values; the account manager compares edited passwords with the
 * first.
 */
#include "applications/cms/contacts/AddOrEditUserConstants.h"

namespace applications::cms::contacts {

std::string AddOrEditUserConstants::DUMMY_PASSWORD = "********";
bool AddOrEditUserConstants::USE_BLANK_DUMMY_PASSWORD = false;

}  // namespace applications::cms::contacts
