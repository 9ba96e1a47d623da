#include "platform/drives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempDir;

// Captured from a desktop with an internal SATA disk, a USB card reader, an
// SD slot, an optical drive and a btrfs disk on USB, plus a few made-up lines
// for escapes, stacked mounts and damage.
constexpr char kMountInfo[] =
    R"(22 28 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw
23 28 0:22 / /sys rw,nosuid,nodev,noexec,relatime shared:2 - sysfs sysfs rw
24 28 0:5 / /dev rw,nosuid,relatime shared:8 - devtmpfs udev rw,size=8110000k,nr_inodes=2027500,mode=755
28 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw,errors=remount-ro
29 28 8:1 / /boot/efi rw,relatime shared:3 - vfat /dev/sda1 rw,fmask=0077,dmask=0077
30 28 0:25 / /run rw,nosuid,nodev,noexec,relatime shared:5 - tmpfs tmpfs rw,size=1627000k,mode=755
31 30 0:26 / /run/user/1000 rw,nosuid,nodev,relatime shared:300 - tmpfs tmpfs rw,size=813000k,mode=700,uid=1000
40 28 0:40 / /tmp rw,nosuid,nodev shared:20 - tmpfs tmpfs rw
41 22 0:41 / /proc/sys/fs/binfmt_misc rw,relatime shared:30 - autofs systemd-1 rw,fd=30,pgrp=1
42 28 0:42 / /net rw,relatime shared:31 - autofs auto.net rw,fd=7
50 28 0:45 /@data /mnt/backup rw,relatime shared:40 - btrfs /dev/sdc1 rw,space_cache=v2,subvol=/@data
51 31 8:17 / /media/user/SD\040CARD rw,nosuid,nodev,relatime shared:400 master:1 - vfat /dev/sdb1 rw,uid=1000,gid=1000
52 28 179:1 / /mnt/sd rw,relatime - exfat /dev/mmcblk0p1 rw
55 28 8:49 / /mnt/zip rw,relatime - vfat /dev/sdd1 rw
53 28 11:0 / /srv/disc ro,relatime shared:50 - iso9660 /dev/sr0 ro,nojoliet
54 28 7:9 / /mnt/tab\011and\134slash rw shared:51 - ext4 /dev/loop9 rw
60 28 0:60 / /home/user/stack rw shared:60 - tmpfs tmpfs rw
61 60 8:17 /photos /home/user/stack rw shared:61 - vfat /dev/sdb1 rw
70 30 0:70 / /run/media/user/USB rw,nosuid,nodev shared:70 - vfat /dev/sdx1 rw
garbage line
80 28 8:x / /mnt/bad rw - ext4 /dev/sda3 rw
81 28 8:3 / /mnt/cut rw shared:81 ext4 /dev/sda3 rw
82 28 8:3 / /mnt/short rw -
)";

TEST(ParseMountInfo, ReadsTheFieldsAndDecodesEscapes) {
  const std::vector<MountInfoEntry> entries = ParseMountInfo(kMountInfo);
  ASSERT_EQ(entries.size(), 19u);  // the four damaged lines are skipped
  EXPECT_EQ(entries[3], (MountInfoEntry{8, 2, "/", "/", "ext4", "/dev/sda2"}));
  // Two optional fields before the separator; a blank written as \040.
  EXPECT_EQ(entries[11], (MountInfoEntry{8, 17, "/", "/media/user/SD CARD", "vfat", "/dev/sdb1"}));
  // No optional field at all.
  EXPECT_EQ(entries[12], (MountInfoEntry{179, 1, "/", "/mnt/sd", "exfat", "/dev/mmcblk0p1"}));
  EXPECT_EQ(entries[10].root, "/@data");
  EXPECT_EQ(entries[15].mountPoint, "/mnt/tab\tand\\slash");
  EXPECT_TRUE(ParseMountInfo("").empty());
}

// A sysfs tree with the block devices of the captured machine.
class FakeSysfs {
 public:
  FakeSysfs() {
    Disk("devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda", "0",
         {{"sda1", "8:1"}, {"sda2", "8:2"}});
    // A USB card reader that calls its medium fixed.
    Disk("devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0/block/sdb",
         "0", {{"sdb1", "8:17"}});
    // Known to sysfs by name only (btrfs mounts show an anonymous device number).
    Disk("devices/pci0000:00/0000:00:14.0/usb3/3-2/3-2:1.0/host7/target7:0:0/7:0:0:0/block/sdc",
         "0", {{"sdc1", ""}});
    Disk("devices/platform/soc/fe340000.mmc/mmc_host/mmc0/mmc0:aaaa/block/mmcblk0", "0",
         {{"mmcblk0p1", "179:1"}});
    // A removable disk on the disk bus, known through its partition.
    Disk("devices/pci0000:00/0000:00:17.0/ata3/host2/target2:0:0/2:0:0:0/block/sdd", "1",
         {{"sdd1", "8:49"}});
    const fs::path optical =
        Folder("devices/pci0000:00/0000:00:17.0/ata2/host1/target1:0:0/1:0:0:0/block/sr0");
    File(optical / "removable", "1\n");
    Link(optical, "dev/block/11:0");
    Link(optical, "class/block/sr0");
    const fs::path loop = Folder("devices/virtual/block/loop9");
    File(loop / "removable", "0\n");
    Link(loop, "dev/block/7:9");
  }

  fs::path root() const { return dir_ / "sys"; }

 private:
  struct Partition {
    const char* name;
    const char* number;  // "" when only its name is linked
  };

  fs::path Folder(const std::string& relative) const { return dir_.MakeFolder("sys/" + relative); }
  void File(const fs::path& path, const std::string& content) const {
    std::ofstream(path) << content;
  }
  void Link(const fs::path& target, const std::string& relative) const {
    const fs::path link = root() / relative;
    fs::create_directories(link.parent_path());
    fs::create_directory_symlink(target, link);
  }
  void Disk(const std::string& relative, const std::string& removable,
            std::initializer_list<Partition> partitions) const {
    const fs::path disk = Folder(relative);
    File(disk / "removable", removable + "\n");
    for (const Partition& partition : partitions) {
      const fs::path folder = disk / partition.name;
      fs::create_directories(folder);
      File(folder / "partition", "1\n");
      if (*partition.number)
        Link(folder, std::string("dev/block/") + partition.number);
      Link(folder, std::string("class/block/") + partition.name);
    }
  }

  TempDir dir_;
};

TEST(DrivesFromMounts, ListsDrivesInPathOrderAndTellsRemovableOnes) {
  const FakeSysfs sysfs;
  const std::vector<Drive> drives = DrivesFromMounts(ParseMountInfo(kMountInfo), sysfs.root());
  const std::vector<Drive> expected = {
      {"/", false},
      {"/boot/efi", false},        // a partition of a fixed disk
      {"/home/user/stack", true},  // the card reader mounted over a tmpfs
      {"/media/user/SD CARD", true},
      {"/mnt/backup", true},  // btrfs on USB, found by its device name
      {"/mnt/sd", true},      // on MMC
      {"/mnt/tab\tand\\slash", false},
      {"/mnt/zip", true},             // its disk says removable
      {"/run/media/user/USB", true},  // unknown to sysfs, but mounted under /run/media
      {"/srv/disc", true},            // the device says removable
      {"/tmp", false},
  };
  EXPECT_EQ(drives, expected);
}

TEST(DrivesFromMounts, WithoutSysfsOnlyMediaFoldersAreRemovable) {
  TempDir empty;
  for (const Drive& drive : DrivesFromMounts(ParseMountInfo(kMountInfo), empty.path())) {
    const std::string path = drive.mountPath.string();
    EXPECT_EQ(drive.removable, path.starts_with("/media/") || path.starts_with("/run/media/"))
        << path;
  }
}

TEST(ListDrives, TakesTheConfiguredFoldersInTheirOrder) {
  {
    const ScopedEnv drives("QRM910_DRIVES", "/z/card::/a/stick:");
    EXPECT_EQ(ListDrives(), (std::vector<Drive>{{"/z/card", true}, {"/a/stick", true}}));
  }
  {
    const ScopedEnv drives("QRM910_DRIVES", "");
    EXPECT_TRUE(ListDrives().empty());
  }
}

TEST(ListDrives, ReadsThisMachinesMounts) {
  const ScopedEnv drives("QRM910_DRIVES", std::nullopt);
  if (!fs::exists("/proc/self/mountinfo"))
    GTEST_SKIP() << "no /proc on this machine";
  const std::vector<Drive> found = ListDrives();
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front().mountPath, fs::path("/"));
  EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), [](const Drive& a, const Drive& b) {
    return a.mountPath.native() < b.mountPath.native();
  }));
  for (const Drive& drive : found) {
    EXPECT_FALSE(drive.mountPath.native().starts_with("/proc")) << drive.mountPath;
    EXPECT_TRUE(fs::is_directory(drive.mountPath)) << drive.mountPath;
  }
}

}  // namespace
}  // namespace platform
