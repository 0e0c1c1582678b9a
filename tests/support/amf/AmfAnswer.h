#pragma once

#include "platform/core/Variant.h"
#include "support/server/Response.h"

#include <string>

namespace test {

// What the AMF endpoint answers to one call or connect: a result, a fault (an error message with
// code, string and detail) or a raw HTTP answer. `http` also carries the delivery and fault options
// of a result or fault answer (delayMs for a late answer, closeWithoutAnswer, dropAfterBodyBytes...);
// its status and body are then replaced by the AMF answer's.
struct AmfAnswer {
    enum class Kind { RESULT, FAULT, HTTP };

    Kind kind = Kind::RESULT;
    platform::core::Variant value = nullptr;
    std::string faultCode;
    std::string faultString;
    std::string faultDetail;
    Response http;

    static AmfAnswer result(platform::core::Variant value)
    {
        AmfAnswer answer;
        answer.value = std::move(value);
        return answer;
    }
    static AmfAnswer fault(std::string code, std::string string, std::string detail = {})
    {
        AmfAnswer answer;
        answer.kind = Kind::FAULT;
        answer.faultCode = std::move(code);
        answer.faultString = std::move(string);
        answer.faultDetail = std::move(detail);
        return answer;
    }
    static AmfAnswer httpResponse(Response response)
    {
        AmfAnswer answer;
        answer.kind = Kind::HTTP;
        answer.http = std::move(response);
        return answer;
    }
    // The answer leaves this many milliseconds after the request arrived.
    AmfAnswer& after(int delayMs)
    {
        http.delayMs = delayMs;
        return *this;
    }
};

}  // namespace test
