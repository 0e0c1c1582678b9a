/*
 * Keeps one shared dispatcher in a function-local slot, built on first request and replaced by
 * each create().
 */
#include "applications/cinefold/itemRenderer/SMILItemRendererProxy.h"

namespace applications::cinefold::itemRenderer {

namespace {
std::shared_ptr<SMILItemRendererProxy>& slot()
{
    static std::shared_ptr<SMILItemRendererProxy> instance;
    return instance;
}
}  // namespace

SMILItemRendererProxy& SMILItemRendererProxy::getInstance()
{
    if (!slot())
        create();
    return *slot();
}

std::shared_ptr<SMILItemRendererProxy> SMILItemRendererProxy::create()
{
    // The instance replaced here lives on only while someone else holds it.
    slot() = std::make_shared<SMILItemRendererProxy>();
    return slot();
}

}  // namespace applications::cinefold::itemRenderer
