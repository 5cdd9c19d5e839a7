#pragma once

#include <string>
#include <vector>

class CCertificateError;

// The certificates that the user has accepted although they cannot be verified. They are kept in the profile.

/// Their fingerprints for one server.
std::vector<std::string> AcceptedCertificates(const std::string& host);

/// Asks, without waiting, and only once in a run for each server and certificate.
void AskAboutCertificate(const std::string& host, const CCertificateError& error);
