#pragma once
// The worked houses of tests/data/acceptance/calc: a project opened as a fresh
// program opens it, the check request run on it, and the figures worked out
// for it beside the file.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

#include "TestSupport.h"
#include "calc/InputCheck.h"
#include "file/ProjectFile.h"
#include "file/ProjectImageWindows.h"
#include "model/GeneralItems.h"
#include "model/ProjectData.h"

namespace acceptance {

inline QString CasePath(const QString& name, const char* ext) {
  return TestDataPath(QStringLiteral("acceptance/calc/") + name + QString::fromLatin1(ext));
}

// The "expected" object of a case; empty when the file is missing.
inline QJsonObject Expected(const QString& name) {
  QFile f(CasePath(name, ".expected.json"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("expected")).toObject();
}

struct CheckedHouse {
  std::unique_ptr<ProjectData> p;
  CheckRequestResult result;
};

// A fresh program opens the file, then the check request (入力チェック・壁量ほか) runs on it.
inline CheckedHouse OpenAndCheck(const QString& name) {
  CheckedHouse h;
  auto current = std::make_unique<ProjectData>();
  ResetProjectData(*current);
  h.p = std::make_unique<ProjectData>();
  ProjectFileError error;
  EXPECT_TRUE(LoadProjectFile(CasePath(name, ".jk2"), *current, *h.p, &error)) << name.toStdString();
  const GeneralItemsInput items = GeneralItemsFromImage(*h.p);
  h.p->ZoomPercent = 100;
  h.p->CheckKeyPlanFlag = 1;
  h.p->CheckWallPlanFlag = 1;
  EXPECT_TRUE(ApplyGeneralItems(items, *h.p).isEmpty());
  h.result = RunCheckRequest(*h.p, items);
  return h;
}

}  // namespace acceptance
