#pragma once

#include "applications/cms/forms/IAddOrEditUserForm.h"
#include "applications/cms/forms/IExportForm.h"
#include "applications/cms/forms/IExtendedConfirmationForm.h"
#include "applications/cms/forms/IFileUploadForm.h"
#include "applications/cms/forms/IFolderForm.h"
#include "applications/cms/forms/IHelpForm.h"
#include "applications/cms/forms/ILoginForm.h"
#include "applications/cms/forms/IMultipleConfirmationForm.h"
#include "applications/cms/forms/INameAndDescriptionForm.h"
#include "applications/cms/forms/INotificationForm.h"
#include "applications/cms/forms/IShareForm.h"
#include "applications/cms/forms/IShareToInternetForm.h"
#include "applications/cms/forms/ITagsForm.h"

#include "gui/forms/IConfirmationForm.h"
#include "gui/interfaces/IPopupManager.h"

#include <memory>

namespace applications::cms::forms {

// The one source of the popup forms and of the popup manager. Each read gives the same object (made at
// the first read); a form the application does not offer reads as null.
class ICMSFormFactory {
public:
    virtual ~ICMSFormFactory() = default;

    virtual std::shared_ptr<IFolderForm> folderForm() { return nullptr; }
    virtual std::shared_ptr<INameAndDescriptionForm> nameAndDescriptionForm() { return nullptr; }
    virtual std::shared_ptr<gui::forms::IConfirmationForm> confirmationForm() { return nullptr; }
    virtual std::shared_ptr<INotificationForm> notificationForm() { return nullptr; }
    virtual std::shared_ptr<IExtendedConfirmationForm> extendedConfirmationForm() { return nullptr; }
    virtual std::shared_ptr<IFileUploadForm> uploadForm() { return nullptr; }
    virtual std::shared_ptr<ITagsForm> tagsForm() { return nullptr; }
    virtual std::shared_ptr<IShareForm> shareForm() { return nullptr; }
    virtual std::shared_ptr<IAddOrEditUserForm> addOrEditUserForm() { return nullptr; }
    virtual std::shared_ptr<IMultipleConfirmationForm> multipleConfirmationForm() { return nullptr; }
    virtual std::shared_ptr<IExportForm> exportForm() { return nullptr; }
    virtual std::shared_ptr<ILoginForm> loginForm() { return nullptr; }
    virtual std::shared_ptr<gui::interfaces::IPopupManager> popupManager() { return nullptr; }
    virtual std::shared_ptr<IHelpForm> helpForm() { return nullptr; }
    virtual std::shared_ptr<IShareToInternetForm> shareToInternetForm() { return nullptr; }
};

using ICMSFormFactoryPtr = std::shared_ptr<ICMSFormFactory>;

}  // namespace applications::cms::forms
