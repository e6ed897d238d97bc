// The fuzzer's seed corpus, replayed as an ordinary test.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ProjectFileFuzz.h"
#include "TestSupport.h"

TEST(ProjectFileFuzzCorpus, EverySeedKeepsTheProperties) {
  const QDir corpus(QStringLiteral(HORUNDA_TEST_DATA "/../fuzz/corpus"));
  const QStringList seeds = corpus.entryList(QDir::Files);
  ASSERT_FALSE(seeds.isEmpty());
  int loaded = 0;
  for (const QString& name : seeds) {
    QFile f(corpus.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray input = f.readAll();
    const fuzz::Outcome o =
        fuzz::RunInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                       static_cast<std::size_t>(input.size()),
                       TestDataPath(QStringLiteral("known_values.jk2")));
    EXPECT_EQ(o.broken, "") << name.toStdString();
    loaded += o.loaded ? 1 : 0;
  }
  // The corpus holds good projects as well as bad ones.
  EXPECT_GT(loaded, 0);
  EXPECT_LT(loaded, seeds.size());
}
