// The drive program: a whole client without a window, played by commands on stdin, one a line in shell quoting,
// each answered by one JSON line on stdout. Everything else it says goes to stderr. Not part of the shipped game.
//   varnholt_drive [--server URL [--control]] [--data DIR] [--size WxH] [--page village|widgets|kit (the gallery)]
#include <CLI/CLI.hpp>

#include <unistd.h>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "support/drive_commands.h"
#include "support/gallery_content.h"
#include "support/player.h"

int main(int argc, char** argv) {
    CLI::App cli{"Varnholt driven by typed commands: one JSON answer a line on stdout"};
    std::string server, data, page, sizeText = "720x1280";
    cli.add_option("--server", server, "the game server's address");
    bool control = false;
    cli.add_flag("--control", control, "the server serves /control/, so advance and skip move its clock");
    cli.add_option("--data", data, "the client's data folder (default: a fresh temporary one)");
    cli.add_option("--size", sizeText, "the screen, WxH")->capture_default_str();
    cli.add_option("--page", page, "open the developers' gallery on this page instead of the game");
    CLI11_PARSE(cli, argc, argv);

    // stdout carries the answers alone: whatever the libraries print goes to stderr.
    const int answers = ::dup(STDOUT_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    FILE* out = ::fdopen(answers, "w");

    support::PlayerOptions options;
    options.serverUrl = server;
    options.serverControl = control;
    if (!data.empty()) options.dataFolder = data;
    int w = 0, h = 0;
    if (std::sscanf(sizeText.c_str(), "%dx%d", &w, &h) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
        std::fprintf(stderr, "drive: --size wants WxH, not '%s'\n", sizeText.c_str());
        return 2;
    }
    options.size = {w, h};
    std::unique_ptr<support::Player> player;
    try {
        if (!page.empty()) options.content = support::GalleryContent(page);
        player = std::make_unique<support::Player>(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drive: %s\n", error.what());
        return 1;
    }
    std::fflush(out);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "quit" || line == "exit") break;
        const std::string answer = support::RunDriveCommand(*player, line);
        std::fprintf(out, "%s\n", answer.c_str());
        std::fflush(out);
    }
    return 0;
}
