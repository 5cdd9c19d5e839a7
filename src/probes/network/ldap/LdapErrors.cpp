#include "probes/network/ldap/LdapConnection.h"

#include <QCoreApplication>

namespace {

constexpr std::pair<int, const char*> kTexts[] = {
    {0x01, QT_TRANSLATE_NOOP("LdapProbe", "Operations error occurred.")},
    {0x03, QT_TRANSLATE_NOOP("LdapProbe", "Time limit, set by the server side time limit parameter, was exceeded.")},
    {0x04, QT_TRANSLATE_NOOP("LdapProbe", "Size limit was exceeded.")},
    {0x05, QT_TRANSLATE_NOOP("LdapProbe", "For ldap_compare_ext_s and ldap_compare_s, this message is returned if the "
                                          "function succeeds, and the attribute and known values do not match.")},
    {0x06, QT_TRANSLATE_NOOP("LdapProbe", "For ldap_compare_ext_s and ldap_compare_s, this message is returned if the "
                                          "function succeeds, and the attribute and known values match.")},
    {0x07,
     QT_TRANSLATE_NOOP("LdapProbe",
                       "The authentication method is not supported. To determine the authentication methods supported "
                       "by an Active Directory server, retrieve the SupportedSASLMechanisms property of rootDSE.")},
    {0x08, QT_TRANSLATE_NOOP("LdapProbe", "Strong authentication is required.")},
    {0x09, QT_TRANSLATE_NOOP("LdapProbe", "Partial results and referrals received.")},
    {0x0B, QT_TRANSLATE_NOOP("LdapProbe", "Administration limit on the server was exceeded.")},
    {0x0C, QT_TRANSLATE_NOOP("LdapProbe", "The control is critical and the server does not support the control.")},
    {0x0D, QT_TRANSLATE_NOOP("LdapProbe", "Confidentiality is required.")},
    {0x10, QT_TRANSLATE_NOOP("LdapProbe", "Requested attribute does not exist.")},
    {0x11, QT_TRANSLATE_NOOP("LdapProbe", "Type is not defined.")},
    {0x12, QT_TRANSLATE_NOOP("LdapProbe", "There was an inappropriate matching.")},
    {0x13, QT_TRANSLATE_NOOP("LdapProbe", "There was a constraint violation.")},
    {0x14, QT_TRANSLATE_NOOP("LdapProbe", "The attribute exists or the value has been assigned.")},
    {0x15, QT_TRANSLATE_NOOP("LdapProbe", "The syntax is invalid.")},
    {0x20, QT_TRANSLATE_NOOP("LdapProbe", "Object does not exist.")},
    {0x21, QT_TRANSLATE_NOOP("LdapProbe", "The alias is invalid.")},
    {0x22, QT_TRANSLATE_NOOP("LdapProbe", "The distinguished name has an invalid syntax.")},
    {0x23, QT_TRANSLATE_NOOP("LdapProbe", "The object is a leaf.")},
    {0x24, QT_TRANSLATE_NOOP("LdapProbe", "Cannot dereference the alias.")},
    {0x30, QT_TRANSLATE_NOOP("LdapProbe", "Authentication is inappropriate.")},
    {0x31, QT_TRANSLATE_NOOP("LdapProbe", "The supplied credential is invalid.")},
    {0x32, QT_TRANSLATE_NOOP("LdapProbe", "The user has insufficient access rights.")},
    {0x33, QT_TRANSLATE_NOOP("LdapProbe", "The server is busy.")},
    {0x34, QT_TRANSLATE_NOOP("LdapProbe", "The server is unavailable.")},
    {0x35, QT_TRANSLATE_NOOP("LdapProbe", "The server is not willing to handle directory requests.")},
    {0x36, QT_TRANSLATE_NOOP("LdapProbe", "The chain of referrals has looped back to a referring server.")},
    {0x40, QT_TRANSLATE_NOOP("LdapProbe", "There was a naming violation.")},
    {0x41, QT_TRANSLATE_NOOP("LdapProbe", "There was an object class violation.")},
    {0x42, QT_TRANSLATE_NOOP("LdapProbe", "Operation is not allowed on a non leaf object.")},
    {0x43, QT_TRANSLATE_NOOP("LdapProbe", "Operation is not allowed on RDN.")},
    {0x44, QT_TRANSLATE_NOOP("LdapProbe", "The object already exists.")},
    {0x46, QT_TRANSLATE_NOOP("LdapProbe", "Results returned are too large.")},
    {0x47, QT_TRANSLATE_NOOP("LdapProbe", "Multiple directory service agents are affected.")},
    {0x4C,
     QT_TRANSLATE_NOOP("LdapProbe",
                       "This code is returned to signal that an error occurred in processing a critical control. ")},
    {0x50, QT_TRANSLATE_NOOP("LdapProbe", "Unknown error occurred.")},
    {0x51, QT_TRANSLATE_NOOP("LdapProbe", "Cannot contact the LDAP server.")},
    {0x52, QT_TRANSLATE_NOOP("LdapProbe", "Local error occurred. If this error occurs during a binding operation, for "
                                          "more information, see ldap_bind_s.")},
    {0x53, QT_TRANSLATE_NOOP("LdapProbe", "Encoding error occurred.")},
    {0x54, QT_TRANSLATE_NOOP("LdapProbe", "Decoding error occurred.")},
    {0x55, QT_TRANSLATE_NOOP(
               "LdapProbe", "The search was aborted due to exceeding the limit of the client side timeout parameter.")},
    {0x56, QT_TRANSLATE_NOOP("LdapProbe", "Unknown authentication error occurred.")},
    {0x57, QT_TRANSLATE_NOOP("LdapProbe", "The search filter is bad.")},
    {0x58, QT_TRANSLATE_NOOP("LdapProbe", "The user has cancelled the operation.")},
    {0x59, QT_TRANSLATE_NOOP("LdapProbe", "A bad parameter was passed to a routine.")},
    {0x5B, QT_TRANSLATE_NOOP("LdapProbe", "Cannot establish the connection.")},
    {0x5C, QT_TRANSLATE_NOOP("LdapProbe", "The feature is not supported.")},
    {0x5D, QT_TRANSLATE_NOOP("LdapProbe", "The ldap function ( ldap_parse_page_control, ldap_parse_sort_control, or "
                                          "ldap_parse_vlv_control) did not find the specified control.")},
    {0x5E, QT_TRANSLATE_NOOP("LdapProbe", "Results are not returned.")},
    {0x5F, QT_TRANSLATE_NOOP("LdapProbe", "More results are to be returned.")},
    {0x60, QT_TRANSLATE_NOOP("LdapProbe", "Client loop was detected.")},
};

} // namespace

QString TLdapError::Text() const {
    for (const auto& [known, text] : kTexts) {
        if (known == code)
            return QCoreApplication::translate("LdapProbe", text);
    }
    return QCoreApplication::translate("LdapProbe", "LDAP error.");
}
