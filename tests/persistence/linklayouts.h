// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folders of symbolic links for the tests that save a chart or a picture through a link. Each
// layout is built in a fresh folder; a save to saveTo must land in target and leave every
// link as it was made.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace quillon::linklayouts {

namespace fs = std::filesystem;

// The mode an existing target starts with; a save must keep it.
inline constexpr mode_t kOldMode = 0640;

struct Link {
    const char* name;  // inside the layout's folder
    const char* to;  // the link's text
    bool absolute;  // to is made absolute by putting the layout's folder in front
};

struct Layout {
    const char* what;
    std::vector<Link> links;  // made in this order
    const char* saveTo;
    const char* target;
    bool targetExists;  // with the old bytes and kOldMode
    const char* hardLink;  // a second name of the target made after it, or nullptr
};

inline const std::vector<Layout>& all()
{
    static const std::vector<Layout> layouts = {
        {"no link, an existing file", {}, "real/t", "real/t", true, nullptr},
        {"no link, a new file", {}, "real/new", "real/new", false, nullptr},
        {"an absolute link to a file in another folder", {{"link", "real/t", true}}, "link", "real/t", true, nullptr},
        {"a chain of two links",
         {{"link", "hops/hop", false}, {"hops/hop", "../real/t", false}},
         "link",
         "real/t",
         true,
         nullptr},
        {"a relative link in a subfolder", {{"sub/link", "../real/t", false}}, "sub/link", "real/t", true, nullptr},
        // "linked/.." is real, not linked's parent: cleaning the path up by its text goes wrong.
        {"a relative link reached through a linked folder",
         {{"linked", "real/deep", false}, {"real/deep/link", "../t", false}},
         "linked/link",
         "real/t",
         true,
         nullptr},
        {"a dangling link", {{"link", "real/new", true}}, "link", "real/new", false, nullptr},
        // A rename would give the new file to one name and leave the other with the old one.
        {"a file with a second hard link in another folder", {}, "real/t", "real/t", true, "other/t2"},
        {"a symbolic link to a file with a second hard link",
         {{"link", "real/t", true}},
         "link",
         "real/t",
         true,
         "real/t2"},
    };
    return layouts;
}

inline std::string contents(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline mode_t modeOf(const fs::path& p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// What a file made from nothing gets: read and write for all, less the umask.
inline mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

inline std::string linkText(const Link& link, const fs::path& dir)
{
    return link.absolute ? (dir / link.to).string() : link.to;
}

inline void build(const Layout& layout, const fs::path& dir, const std::string& oldBytes)
{
    fs::create_directories((dir / layout.target).parent_path());
    for (const Link& link : layout.links) {
        fs::create_directories((dir / link.name).parent_path());
        fs::create_symlink(linkText(link, dir), dir / link.name);
    }
    if (layout.targetExists) {
        std::ofstream(dir / layout.target, std::ios::binary) << oldBytes;
        fs::permissions(dir / layout.target, static_cast<fs::perms>(kOldMode));
    }
    if (layout.hardLink) {
        fs::create_directories((dir / layout.hardLink).parent_path());
        fs::create_hard_link(dir / layout.target, dir / layout.hardLink);
    }
}

inline ino_t inodeOf(const fs::path& p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

inline void expectLinksAsMadeAndNoTemporaryFile(const Layout& layout, const fs::path& dir)
{
    for (const Link& link : layout.links) {
        EXPECT_TRUE(fs::is_symlink(dir / link.name)) << link.name;
        if (fs::is_symlink(dir / link.name)) {
            EXPECT_EQ(fs::read_symlink(dir / link.name).string(), linkText(link, dir)) << link.name;
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().rfind(".quillon-save-", 0), std::string::npos) << entry.path();
}

inline void expectSaved(const Layout& layout, const fs::path& dir, const std::string& newBytes)
{
    EXPECT_EQ(contents(dir / layout.target), newBytes);
    EXPECT_EQ(modeOf(dir / layout.target), layout.targetExists ? kOldMode : newFileMode());
    if (layout.hardLink) {
        EXPECT_EQ(contents(dir / layout.hardLink), newBytes) << "the other name of the file";
        EXPECT_EQ(inodeOf(dir / layout.hardLink), inodeOf(dir / layout.target)) << "still one file";
    }
    expectLinksAsMadeAndNoTemporaryFile(layout, dir);
}

inline void expectUntouched(const Layout& layout, const fs::path& dir, const std::string& oldBytes)
{
    if (layout.targetExists) {
        EXPECT_EQ(contents(dir / layout.target), oldBytes);
        EXPECT_EQ(modeOf(dir / layout.target), kOldMode);
    } else {
        EXPECT_FALSE(fs::exists(dir / layout.target));
    }
    if (layout.hardLink) {
        EXPECT_EQ(contents(dir / layout.hardLink), oldBytes);
        EXPECT_EQ(inodeOf(dir / layout.hardLink), inodeOf(dir / layout.target));
    }
    expectLinksAsMadeAndNoTemporaryFile(layout, dir);
}

}  // namespace quillon::linklayouts
