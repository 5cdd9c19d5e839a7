#include "support/Nginx.h"

#include "base/Text.h"
#include "support/Sandbox.h"

CNginx::CNginx(int port, std::string_view directives, std::string_view moreServers) : m_port(port) {
    WriteFile("www/index.html", "<html><body>Welcome</body></html>\n");
    WriteFile("nginx.conf", fmt::format(R"(daemon off; master_process off; pid @DIR@/nginx.pid; error_log stderr;
        events {{ worker_connections 1000; }}
        http {{
            access_log off; root @DIR@/www; include /etc/nginx/mime.types;
            client_body_temp_path @DIR@; proxy_temp_path @DIR@; fastcgi_temp_path @DIR@;
            uwsgi_temp_path @DIR@; scgi_temp_path @DIR@;
            server {{ listen {} backlog=4096; {} }}
            {}
        }})",
                                        port, directives, moreServers));
    Restart();
}

std::string CNginx::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_port, path);
}

void CNginx::Restart() {
    Start({"nginx", {"-e", "stderr", "-c", Folder() / "nginx.conf"}}, m_port);
}

CTestAuthority::CTestAuthority() {
    RunTool(
        "openssl",
        Split("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout ca.key -out ca.pem -subj /CN=Test",
              ' '),
        m_folder.Path());
}

void CTestAuthority::Trust() const {
    setenv("SSL_CERT_FILE", Certificate().c_str(), 1);
}

std::string CTestAuthority::Issue(const std::string& altName, int days) {
    const std::string name = std::to_string(++m_issued);
    for (const char* command :
         {"req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout {0}.key -out {0}.csr "
          "-subj /CN=server -addext subjectAltName={1}",
          "x509 -req -in {0}.csr -CA ca.pem -CAkey ca.key -copy_extensions copy -days {2} -out {0}.pem"})
        RunTool("openssl", Split(fmt::format(fmt::runtime(command), name, altName, days), ' '), m_folder.Path());
    return fmt::format("ssl_certificate {0}.pem; ssl_certificate_key {0}.key;", (m_folder / name).string());
}
