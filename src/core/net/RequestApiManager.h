#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/net/AnswerBounds.h"
#include "engine/storage/Json.h"

namespace orvandel {

struct HttpResponse;

/// Gets true and the answer's text, or false and an empty text.
using RequestCompletion = Callback<bool, const std::string&>;

/// The one client of the game server: it seals each request into an envelope and posts that to the server's entry.
///
/// A `url` begins with one of the two API bases and may carry a query; `param` is an object or null. A request that
/// cannot be sent completes inside the call, any other in a later frame. None is retried.
class RequestApiManager : public Singleton<RequestApiManager> {
public:
    enum class MethodType { GET, POST, PUT, DELETE };

    void Get(std::string_view url, const Value& param, RequestCompletion completion);
    void Post(std::string_view url, const Value& param, RequestCompletion completion);
    void Put(std::string_view url, const Value& param, RequestCompletion completion);
    void Delete(std::string_view url, const Value& param, RequestCompletion completion);
    /// `query` stands before the query of `url`. Texts from outside belong there, where "&" and "=" mean nothing.
    void Request(MethodType method, std::string_view url, Value query, const Value& param,
                 RequestCompletion completion);

    /// Reads the server's key and the shared values from the settings, as the first request does by itself. Throws
    /// `ProtocolError` when they are unusable.
    void InitKey();

    /// Nothing unless the text is JSON of the model's outer shape. Members that do not fit keep their defaults, and
    /// counted numbers are held to their bounds.
    template <class T>
    static std::optional<T> JsonDeserializeObject(std::string_view text) {
        const std::optional<Value> answer = ParseJson(text);
        T model;
        if (!answer || !FromAnswer(*answer, model)) return std::nullopt;
        return model;
    }
    /// `FromValue` for what a server sent: counted numbers are held to their bounds.
    template <class T>
    static bool FromAnswer(const Value& answer, T& model) {
        if (!FromValue(answer, model)) return false;
        BoundAnswer(model);
        return true;
    }

    /// A text fit for the log: without the device digest, which is also the secret half of the token.
    static std::string MaskSecrets(std::string text);

private:
    struct Cipher;

    std::optional<std::string> NetworkEncryptWithString(std::string_view request);
    void WebRequest(const std::string& host, std::string path, const std::string& envelope,
                    RequestCompletion completion);
    std::string ReadAnswer(const std::string& path, const HttpResponse& response) const;

    std::shared_ptr<const Cipher> cipher;
};

}  // namespace orvandel
