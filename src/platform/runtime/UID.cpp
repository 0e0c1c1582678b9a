#include "platform/runtime/UID.h"

#include <QUuid>

namespace platform::runtime {

namespace {
UID::Generator& generator()
{
    static UID::Generator instance;
    return instance;
}
}  // namespace

std::string UID::create()
{
    if (auto& custom = generator())
        return custom();
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString();
}

UID::Generator UID::setGenerator(Generator next)
{
    std::swap(generator(), next);
    return next;
}

}  // namespace platform::runtime
