// A regular expression (Perl syntax) over UTF-8 text.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QRegularExpression;

class Pattern {
 public:
  enum class Case { Sensitive, Insensitive };

  struct Match {
    std::size_t position = 0;         // In bytes.
    std::vector<std::string> groups;  // The whole match first; a group that took no part is empty.

    const std::string& operator[](std::size_t group) const { return groups.at(group); }
  };

  // Throws std::invalid_argument on a faulty expression; outside text goes in through escape().
  explicit Pattern(std::string_view expression, Case sensitivity = Case::Sensitive);
  static std::string escape(std::string_view literal);

  bool test(std::string_view text) const { return find(text).has_value(); }  // Anywhere in the text.
  std::optional<Match> find(std::string_view text) const;
  std::vector<Match> findAll(std::string_view text) const;

  // The replacement is taken literally.
  std::string replaceAll(std::string_view text, std::string_view replacement) const;
  std::string replaceAll(std::string_view text, const std::function<std::string(const Match&)>& replacement) const;
  std::vector<std::string> split(std::string_view text) const;

 private:
  std::vector<Match> search(std::string_view text, std::size_t limit) const;

  std::shared_ptr<const QRegularExpression> expression_;
};
