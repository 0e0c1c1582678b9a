#include "platform/codecs/MD5.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>

namespace platform::codecs {

namespace {

std::string digest(const char* data, std::size_t size)
{
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(QByteArrayView(data, static_cast<qsizetype>(size)));
    return md5.result().toHex().toStdString();
}

}  // namespace

std::string MD5::hash(const Bytes& bytes)
{
    return digest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::string MD5::hashText(std::string_view text)
{
    return digest(text.data(), text.size());
}

}  // namespace platform::codecs
