#pragma once

// The mail library: one job composes one message and delivers it to one recipient over SMTP, on port 25.
// A job is used by one thread at a time; different jobs may be sent at the same time.

constexpr int kPlainBody = 0;
constexpr int kHtmlBody = 1;

/// Texts are UTF-8. Server, Charset and RcptAddr must not be null.
struct TMailMessage {
    const char* Server = nullptr;
    const char* AuthUser = nullptr; ///< there is a login only with both user and password
    const char* AuthPassword = nullptr;
    int BodyFormat = kPlainBody;
    const char* Charset = nullptr; ///< a text that does not fit it is sent as UTF-8
    const char* BodyText = nullptr;
    const char* BodyTextAlter = nullptr; ///< the plain alternative of an HTML body
    const char* FromAddr = nullptr;
    const char* FromName = nullptr;
    const char* RcptAddr = nullptr;
    const char* RcptName = nullptr;
    const char* Subject = nullptr;
};

/// The results of SMCourier.
enum MailResult : int {
    kMailDelivered = 0,
    kMailBadAddress = 1,
    kMailBadCall = 2, ///< no such job, no message, or a field that must not be null
    kMailNoServer = 7,
    kMailGreetingRefused = 8,
    kMailLoginRefused = 9,
    kMailMessageRefused = 15,
    kMailDialogueFailed = 20,
    // An unexpected fault, in the step of the dialogue that it names.
    kMailFaultInConnect = 21,
    kMailFaultInHelo = 22,
    kMailFaultInMailFrom = 23,
    kMailFaultInRcptTo = 24,
    kMailFaultInData = 25,
    kMailFaultInQuit = 26,
    kMailFaultInEhlo = 27,
    kMailFaultInLogin = 28,
};

extern "C" {

/// The handle of a new job; 0 when all 2,047 are taken.
int SMCreate();
void SMRelease(int handle);

/// Composes the message. Nothing of the record is needed afterwards.
void SMSetMessage(int handle, const TMailMessage* message);

/// Delivers the message and returns a MailResult. The thread's stop signal cuts it short.
int SMCourier(int handle);

/// The text of the last result, cut to fit the buffer with its zero.
void SMGetLastError(int handle, char* buffer, int length);
}
