// The language table as the sample's texts.txt files describe it.
#pragma once

#include <QMap>

#include "source/SourceLine.h"

namespace content {

class Texts {
 public:
  void read(const std::vector<SourceLine>& lines, Problems& problems);
  QByteArray toXml() const;

 private:
  struct Text {
    QString text;
    QString where;
  };

  void readLine(const SourceLine& line);

  QMap<quint32, Text> texts_;
};

}  // namespace content
