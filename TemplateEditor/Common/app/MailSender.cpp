#include "app/MailSender.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <random>

#include "app/Libcurl.h"

namespace
{
// The mail as a whole may take this long; each reply has the settings' reply time-out.
const long kWholeMailTimeoutMs = 120000;
const int kSMTPSPort = 465;

struct EasyDeleter
{
    void operator()(CURL* easy) const { Libcurl()->easyCleanup(easy); }
};
struct ListDeleter
{
    void operator()(curl_slist* list) const { Libcurl()->slistFreeAll(list); }
};
struct MimeDeleter
{
    void operator()(curl_mime* mime) const { Libcurl()->mimeFree(mime); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;
using Mime = std::unique_ptr<curl_mime, MimeDeleter>;

// A header value or an address as it may go on a line: control characters (line breaks among
// them) are dropped, so that no text can add a header or a command.
std::string OnOneLine(const std::string& text)
{
    std::string line;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            line += c;
    return line;
}

// Line breaks of any kind become CRLF, as mail text must have them.
std::string WithMailLineBreaks(const std::string& text)
{
    std::string mail;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r')
        {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            mail += "\r\n";
        }
        else if (text[i] == '\n')
            mail += "\r\n";
        else
            mail += text[i];
    }
    return mail;
}

// "Tue, 03 Jun 2025 14:05:09 +0000", in English whatever the locale.
std::string DateHeader(std::time_t now)
{
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", days[utc.tm_wday], utc.tm_mday,
                  months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// "<time.random@domain of the sender>"
std::string MessageId(std::time_t now, const std::string& sender)
{
    const std::size_t at = sender.rfind('@');
    const std::string domain = at != std::string::npos && at + 1 < sender.size() ? sender.substr(at + 1) : "localhost";
    std::random_device random;
    char text[64];
    std::snprintf(text, sizeof text, "%lld.%08x%08x", static_cast<long long>(now), random(), random());
    return "<" + std::string(text) + "@" + domain + ">";
}

// A handle for the server of the settings with everything but the mail itself.
Easy Connection(const MailSettings& settings)
{
    // libcurl is loaded and set up by the first connection (on the GUI thread: the server is always
    // probed before a mail is sent); without it no mail goes.
    const LibcurlCalls* curl = Libcurl();
    if (curl == nullptr)
        return Easy();
    Easy easy(curl->easyInit());
    if (!easy)
        return easy;
    CURL* handle = easy.get();
    curl->easySetopt(handle, CURLOPT_URL, MailServerURL(settings).c_str());
    curl->easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl->easySetopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeoutMs));
    curl->easySetopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     static_cast<long>((settings.replyTimeoutMs + 999) / 1000));
    curl->easySetopt(handle, CURLOPT_TIMEOUT_MS, kWholeMailTimeoutMs);
    // TLS whenever the server offers it; required when a password would otherwise go in clear.
    curl->easySetopt(handle, CURLOPT_USE_SSL,
                     settings.HasLogin() ? static_cast<long>(CURLUSESSL_ALL) : static_cast<long>(CURLUSESSL_TRY));
    const std::string sender = "<" + OnOneLine(std::string(settings.sender.utf8_str())) + ">";
    curl->easySetopt(handle, CURLOPT_MAIL_FROM, sender.c_str());
    return easy;
}
} // namespace

std::string MailServerURL(const MailSettings& settings)
{
    const std::string host(settings.server.utf8_str());
    return (settings.port == kSMTPSPort ? "smtps://" : "smtp://") + host + ":" + std::to_string(settings.port);
}

bool CanReachMailServer(const MailSettings& settings)
{
    Easy easy = Connection(settings);
    if (!easy)
        return false;
    const LibcurlCalls& curl = *Libcurl(); // loaded: the connection was made with it
    curl.easySetopt(easy.get(), CURLOPT_CONNECT_ONLY, 1L);
    return curl.easyPerform(easy.get()) == CURLE_OK;
}

bool SendMail(const MailSettings& settings, const ReportMail& mail)
{
    Easy easy = Connection(settings);
    if (!easy)
        return false;
    const LibcurlCalls& curl = *Libcurl(); // loaded: the connection was made with it
    CURL* handle = easy.get();
    if (settings.HasLogin())
    {
        curl.easySetopt(handle, CURLOPT_USERNAME, static_cast<const char*>(settings.user.utf8_str()));
        curl.easySetopt(handle, CURLOPT_PASSWORD, static_cast<const char*>(settings.password.utf8_str()));
    }

    const std::string recipient = OnOneLine(mail.recipient);
    List recipients(curl.slistAppend(nullptr, ("<" + recipient + ">").c_str()));
    curl.easySetopt(handle, CURLOPT_MAIL_RCPT, recipients.get());

    const std::time_t now = std::time(nullptr);
    const std::string sender(settings.sender.utf8_str());
    const std::string headerLines[] = {
        "Date: " + DateHeader(now),
        "From: <" + OnOneLine(sender) + ">",
        "To: <" + recipient + ">",
        "Reply-To: <" + OnOneLine(mail.replyTo) + ">",
        "Subject: " + OnOneLine(mail.subject),
        "Message-ID: " + MessageId(now, OnOneLine(sender)),
    };
    List headers;
    for (const std::string& line : headerLines)
        headers.reset(curl.slistAppend(headers.release(), line.c_str()));
    curl.easySetopt(handle, CURLOPT_HTTPHEADER, headers.get());

    Mime mime(curl.mimeInit(handle));
    curl_mimepart* text = curl.mimeAddpart(mime.get());
    const std::string body = WithMailLineBreaks(mail.text);
    curl.mimeData(text, body.data(), body.size());
    curl.mimeType(text, "text/plain; charset=UTF-8");
    curl.mimeEncoder(text, "quoted-printable");
    curl_mimepart* attachment = curl.mimeAddpart(mime.get());
    const char* bytes = mail.attachment.empty() ? "" : reinterpret_cast<const char*>(mail.attachment.data());
    curl.mimeData(attachment, bytes, mail.attachment.size());
    curl.mimeType(attachment, "application/octet-stream");
    curl.mimeFilename(attachment, OnOneLine(mail.attachmentName).c_str());
    curl.mimeEncoder(attachment, "base64");
    curl.easySetopt(handle, CURLOPT_MIMEPOST, mime.get());

    return curl.easyPerform(handle) == CURLE_OK;
}
