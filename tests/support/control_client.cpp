/*
 * Makes one HTTP request per call over a new loopback connection and reads the reply until the
 * server closes it. Get and Post both go through Call, which sends the request, splits head from
 * body and undoes chunked encoding. The client keeps nothing but the port, so calls do not depend
 * on each other.
 */
#include "support/control_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

namespace support {

ControlAnswer ControlClient::Get(const std::string& path) const { return Call("GET", path, {}); }

ControlAnswer ControlClient::Post(const std::string& path, const std::string& jsonBody) const {
    return Call("POST", path, jsonBody);
}

ControlAnswer ControlClient::Call(const std::string& method, const std::string& path, const std::string& body) const {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return {};
    // Limits each recv to 30 seconds, so a silent server ends the read loop instead of hanging the
    // test.
    timeval timeout{30, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return {};
    }
    // The read loop below knows the reply is complete only by the connection closing, so the
    // request has to ask for that.
    std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (method == "POST") {
        request += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    }
    request += "\r\n" + body;
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            ::close(fd);
            return {};
        }
        // send may take only part of the request; the next round goes on from here.
        sent += static_cast<std::size_t>(n);
    }
    std::string reply;
    char buffer[16384];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);

    ControlAnswer answer;
    const auto headerEnd = reply.find("\r\n\r\n");
    // In "HTTP/1.1 200" the status digits stand at offsets 9 to 11, hence at least 12 characters;
    // a shorter reply leaves the status 0.
    if (reply.size() < 12 || headerEnd == std::string::npos) return answer;
    answer.status = std::atoi(reply.c_str() + 9);
    std::string_view head(reply.data(), headerEnd);
    std::string rest = reply.substr(headerEnd + 4);
    if (head.find("Transfer-Encoding: chunked") != std::string_view::npos ||
        head.find("transfer-encoding: chunked") != std::string_view::npos) {
        std::string joined;
        std::size_t at = 0;
        while (at < rest.size()) {
            // Each chunk is a hexadecimal size line, the data and a line break. For
            // "5\r\nhello\r\n0\r\n\r\n" lineEnd is 1, the data starts at 3 and the next size line
            // at 1 + 2 + 5 + 2 = 10, where size 0 ends the loop.
            const auto lineEnd = rest.find("\r\n", at);
            if (lineEnd == std::string::npos) break;
            const std::size_t size = std::strtoul(rest.c_str() + at, nullptr, 16);
            if (size == 0) break;
            joined.append(rest, lineEnd + 2, size);
            at = lineEnd + 2 + size + 2;
        }
        answer.body = std::move(joined);
    } else {
        answer.body = std::move(rest);
    }
    return answer;
}

}  // namespace support
