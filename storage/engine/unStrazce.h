#pragma once
// Scope guards for the module globals that an operation changes for its
// duration: the previous value is back however the scope ends.

template <class T> class TValueGuard {
public:
  explicit TValueGuard(T &Variable) : FVariable(Variable), FSaved(Variable) {}
  TValueGuard(T &Variable, const T &Value) : FVariable(Variable), FSaved(Variable) { FVariable = Value; }
  ~TValueGuard() { FVariable = FSaved; }
  TValueGuard(const TValueGuard &) = delete;
  TValueGuard &operator=(const TValueGuard &) = delete;

private:
  T &FVariable;
  T FSaved;
};
